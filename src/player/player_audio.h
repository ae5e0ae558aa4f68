#pragma once
// The character's sounds: a whoosh and a shout when a dash starts, a thud on landing, a cry on
// death. Dash and landing sounds play at most once per 0.1 s each.
#include <map>
#include <vector>

#include "enemies/delay.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"
#include "props/death_cause.h"

namespace engine {
class AudioSource;
class Collider2D;
}  // namespace engine

class PlayerAudio : public engine::Component {
 public:
  enum class AudioType { Moving = 0, Landing = 1 };
  static constexpr float kAudioDelay = 0.1f;

  std::vector<engine::ClipRef> movingAudioClips;
  std::vector<engine::ClipRef> shoutAudioClips;
  std::vector<engine::ClipRef> landingAudioClips;
  std::vector<engine::ClipRef> deathAudioClips;
  engine::LayerMask landingMask;
  engine::Ref<engine::AudioSource> playerAudioSource;  // the source on this object when unset
  std::map<AudioType, Delay> audioDelays;

  void Awake() override;

  void OnPlayerStartMoving();
  void OnPlayerLanding(engine::Collider2D* collider);
  void OnPlayerDeath(DeathCause cause);

 private:
  void PlayRandom(const std::vector<engine::ClipRef>& clips);
};
