#pragma once
// LaserBehaviour: a beam from an emitter along the emitter's negative local y axis. While on, the
// beam is measured each physics step by a ray cast, so whatever moves into it cuts it short;
// the beam and glow sprites, the lethal trigger box and the impact effect follow the length.
// Anything entering the box (or touching it) dies with LASER unless its layer is spared.
//
// A laser without a LaserSwitch on its object stays off for startDelay seconds, then stays on
// until something bound to DisableLaser turns it off.
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine
class LaserParticles;

class LaserBehaviour : public engine::Component {
 public:
  // Authored.
  engine::Ref<LaserParticles> particles;
  engine::Ref<engine::Transform> beamTransform;
  engine::Ref<engine::SpriteRenderer> beamSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> shineSpriteRenderer;
  engine::Ref<engine::BoxCollider2D> beamCollider;  // trigger
  engine::Ref<engine::Transform> laserEndParticles;
  float maxBeamSize = 90.0f;
  float startDelay = 0.0f;
  engine::LayerMask beamLayerMask;
  engine::LayerMask dontTryToDestroyMask;
  engine::Ref<engine::AudioSource> deathAudio;

  // The beam's current length: the beam sprite's drawn height.
  float BeamDistance() const;
  bool IsOn() const { return enabled(); }

  void EnableLaser();
  void DisableLaser();
  // Measures the beam now (the physics step does it by itself while on).
  void UpdateBeamSize();
  void SetBeamSize(float distance);

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  void TryKill(const engine::Collider2D* touched);
};
