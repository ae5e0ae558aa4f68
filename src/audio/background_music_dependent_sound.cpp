/*
 * Picks the source's clip once, to suit the music on at that moment: in Awake if the fields are
 * already filled, otherwise in Start. Later changes of music are not followed.
 */
#include "audio/background_music_dependent_sound.h"

#include "audio/audio_controller.h"

void BackgroundMusicDependentSound::Awake() {
  if (source && dependentSounds) Apply();
}

void BackgroundMusicDependentSound::Start() {
  if (!applied_) Apply();
}

void BackgroundMusicDependentSound::Apply() {
  // Set before the checks, so Start does not try again when Awake found no match; the source then
  // keeps its own clip.
  applied_ = true;
  AudioController* controller = AudioController::instance;
  engine::AudioSource* music = controller ? controller->backgroundMusic.get() : nullptr;
  if (!music || !dependentSounds || !source) return;
  engine::ClipRef clip = dependentSounds->Find(music->clip());
  if (!clip) return;
  source->SetClip(std::move(clip));
  if (playOnAwake) source->Play();
}

void BackgroundMusicDependentSound::Play() {
  if (source) source->Play();
}
