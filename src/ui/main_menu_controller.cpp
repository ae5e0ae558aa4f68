#include "ui/main_menu_controller.h"

#include "audio/audio_controller.h"

void MainMenuController::Start() {
  if (AudioController* audio = AudioController::instance) audio->TransitionToMenuSnapshoot();
}
