#pragma once
// A trampoline: a springy top that bounces the player off along its up direction, with a squash
// animation and a boing whenever something lands on it hard.
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class TrampolineBehaviour : public engine::Component {
 public:
  static constexpr const char* BOUNCE_TRIGGER = "Bounce";
  static constexpr float kAnimationVelocityThreshold = 0.5f;

  float minTrampolineSize = 2.0f;
  float maxTrampolineSize = 7.0f;
  float trampolineSize = 1.2f;
  float topSpriteSizeOffset = 0.0f;
  float springSpriteSizeOffset = 0.0f;
  engine::Ref<engine::BoxCollider2D> bouncyCollider;
  engine::Ref<engine::SpriteRenderer> topSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> frameSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> springSpriteRenderer;
  engine::Ref<engine::Animator> animator;
  engine::LayerMask playerLayer;
  float playerBounceDelay = 0.1f;
  engine::Ref<engine::AudioSource> trampolineSound;

  float MinTrampolineSize() const { return minTrampolineSize; }
  float MaxTrampolineSize() const { return maxTrampolineSize; }

  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void SetSize(float newSize);

 private:
  double lastPlayerBounce_ = 0.0;  // real time since start-up
};
