/*
 * Tries to pick a clip in Awake and again in Start; a failed try leaves the flag clear, so the
 * second can still succeed.
 */
#include "audio/set_random_audio_clip.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"

bool SetRandomAudioClip::Apply() {
  if (applied_ || clips.empty()) return false;
  auto* source = gameObject()->GetComponent<engine::AudioSource>();
  if (!source) return false;
  applied_ = true;
  // The index relies on Range excluding its upper bound: three clips give 0, 1 or 2.
  source->SetClip(clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
  return true;
}

void SetRandomAudioClip::Awake() { Apply(); }

void SetRandomAudioClip::Start() {
  // A pick already made in Awake also ends here, so that source is not started a second time.
  if (!Apply()) return;
  auto* source = gameObject()->GetComponent<engine::AudioSource>();
  if (source->playOnAwake && !source->isPlaying()) source->Play();
}
