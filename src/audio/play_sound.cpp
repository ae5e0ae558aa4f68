/*
 * Play runs from OnEnable or an outside call, and whichever comes first takes the source, leaving
 * later calls nothing to play.
 */
#include "audio/play_sound.h"

#include "audio/audio_individual_player.h"

void PlaySound::OnEnable() {
  if (playOnEnable) Play();
}

void PlaySound::Play() {
  if (engine::AudioSource* source = audioSource.get()) AudioIndividualPlayer::CreateIndividualPlayer(source);
  audioSource.Reset();
}
