/*
 * Forwards the call to the shared audio controller, and stays silent while none exists.
 */
#include "audio/play_button_sound.h"

#include "audio/audio_controller.h"

void PlayButtonSound::Play() {
  if (AudioController::instance) AudioController::instance->PlayButtonSound();
}
