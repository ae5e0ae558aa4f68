#pragma once
// DroneBehaviour: a balloon drone drifting at a constant velocity whatever bumps it; a hard
// enough knock (relative speed above the threshold) pops it.
#include "engine/assets/template_ref.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
}  // namespace engine

class DroneBehaviour : public engine::Component {
 public:
  // Authored.
  engine::Vec2 balloonVelocity{0, 1};
  float droneDestroyVelocityThreshold = 2.0f;
  engine::TemplateRef destroyObjectParticles;
  engine::Ref<engine::AudioSource> droneHitSound;

  void DestroyBalloon();
  void SetVelocityX(float x) { balloonVelocity.x = x; }
  void SetVelocityY(float y) { balloonVelocity.y = y; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  engine::Ref<engine::Rigidbody2D> body_;
};
