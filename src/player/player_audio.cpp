/*
 * Plays one random clip per list for each event, through a single audio source. Dash and landing
 * sounds must first get past their own Delay, so that bursts of events do not pile up; the death
 * cry has no such limit.
 */
#include "player/player_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/time/time.h"

void PlayerAudio::Awake() {
  if (!playerAudioSource) playerAudioSource = gameObject()->GetComponent<engine::AudioSource>();
  audioDelays[AudioType::Moving] = Delay(kAudioDelay);
  audioDelays[AudioType::Landing] = Delay(kAudioDelay);
}

void PlayerAudio::PlayRandom(const std::vector<engine::ClipRef>& clips) {
  engine::AudioSource* source = playerAudioSource.get();
  if (!source || clips.empty()) return;
  // The list size is passed as the upper bound and is not a valid index, so this relies on Range
  // excluding it.
  const engine::ClipRef& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  if (clip) source->PlayOneShot(clip);
}

void PlayerAudio::OnPlayerStartMoving() {
  // One check covers both lists, so the whoosh and the shout are let through or held back
  // together.
  if (!audioDelays[AudioType::Moving].CanBeUse(engine::Time::time())) return;
  PlayRandom(movingAudioClips);
  PlayRandom(shoutAudioClips);
}

void PlayerAudio::OnPlayerLanding(engine::Collider2D* collider) {
  if (!collider || !landingMask.Contains(collider->gameObject()->layer())) return;
  if (!audioDelays[AudioType::Landing].CanBeUse(engine::Time::time())) return;
  PlayRandom(landingAudioClips);
}

void PlayerAudio::OnPlayerDeath(DeathCause /*cause*/) { PlayRandom(deathAudioClips); }
