#pragma once
// Saw: a spinning blade that kills what touches it. A hit on the solid blade kills with SAW; a
// body entering the saw's trigger area (the teeth's reach) kills with SPIKES. The grinding sound
// starts over on each kill and stops 0.75 s after the last one.
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "props/death_cause.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

class Saw : public engine::Component {
 public:
  // How long the grinding goes on after the last kill.
  static constexpr float kSoundTail = 0.75f;

  engine::Ref<engine::Transform> rotationTransform;  // the blade
  float rotationSpeed = 360.0f;                      // degrees per second about the blade's z
  engine::Ref<engine::AudioSource> sawAudio;

  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void Kill(const engine::Collider2D* touched, DeathCause cause);
  void PlaySawSound();
  void StopSawSound();
};
