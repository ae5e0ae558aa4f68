#pragma once
// MoleController: a mole that grows out of its hole and sinks back, toggled by the timer on its
// object. A solid hit from a body on collisionLayer knocks the hitter back (its MoleReceiver),
// sends the mole down with a damaged head and starts the timer's cycle over.
#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"
#include "util/simple_tween.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class MoleController : public engine::Component {
 public:
  // Authored.
  engine::Ref<engine::SpriteRenderer> body;  // sliced, grown upwards from the hole
  engine::Ref<engine::SpriteRenderer> head;  // rides on top of the body
  std::string normalSprite;
  std::string damagedSprite;
  engine::LayerMask collisionLayer;
  float targetSize = 2.0f;
  SimpleTween appearanceTween;  // authored 0 → 1
  SimpleTween hideTween;        // authored 1 → 0
  engine::Ref<engine::ParticleSystem> appearParticles;
  engine::Ref<engine::ParticleSystem> hitParticles;
  engine::Ref<engine::AudioSource> HitSound;
  engine::Ref<engine::AudioSource> HideSound;
  engine::Ref<engine::AudioSource> AppearSound;

  void ToggleMole();
  void AppearMole();
  void HideMole(bool wasHit);
  void OnMoleHit(engine::Vec2 hitDirection);

  bool isVisible() const { return isVisible_; }

  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  void ApplyHeight(float factor);
  void OnHideCompleted();
  void SetHeadSprite(const std::string& sprite);
  void ResetTimer();

  engine::Ref<engine::Component> timeTrigger_;
  bool isVisible_ = false;
};
