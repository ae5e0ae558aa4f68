#pragma once
// An explosive box: blows up when told to (after a delay) or, if allowed, when it strikes
// something hard. The blast pushes every shape in range outward, harder the farther it is from
// the centre, and hands the same force to whatever carries an Explodable.
#include "enemies/tags_list.h"
#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
}  // namespace engine
class PlayerAttacher;

class ExplosionBox : public engine::Component {
 public:
  static constexpr float kEffectLifetime = 2.0f;

  float explosionRadius = 2.0f;
  float explosionPower = 5000.0f;
  bool canExplodeByCollsion = false;
  float explodingVelocityThreshold = 3.0f;
  TagsList collisionIgnoreTags;
  engine::TemplateRef explosionPrefab;
  engine::LayerMask explostionExclusionMask;
  engine::Ref<engine::AudioSource> explosionAudio;  // a child; it outlives the box

  engine::Ref<engine::Rigidbody2D> physicalBody;
  engine::Ref<PlayerAttacher> playerAttacher;
  bool exploding = false;

  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // Stops the box on every call; only the first one starts the blast, delay seconds later.
  void Explode(float delay);

 private:
  engine::Coroutine BlastSequence(float delay);
  void Blast();
};
