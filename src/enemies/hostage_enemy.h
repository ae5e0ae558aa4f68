#pragma once
// The hostage: a neutral NPC the player must not kill. It greets the level with a speech bubble,
// and its death loses the level (GameActions::OnHostageDie, raised once).
#include <vector>

#include "enemies/tags_list.h"
#include "engine/assets/template_ref.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class Destructible;
class NPCEntity;

namespace engine {
class Animator;
class Collider2D;
class Transform;
}  // namespace engine

class HostageEnemy : public engine::Component {
 public:
  engine::Ref<engine::Animator> HostageAnimator;
  engine::Ref<Destructible> DestructibleScript;
  float fallingVelocityMultipler = 1.0f;
  float killEnemyVelocityThreshold = 4.0f;
  std::vector<engine::Ref<engine::Collider2D>> additionalCollsToDisable;
  TagsList collisionIgnoreTags;
  engine::Ref<engine::Transform> bubbleSpawnPoint;
  engine::TemplateRef normalBubblePrefab;    // for a hostage facing right
  engine::TemplateRef reversedBubblePrefab;  // for a mirrored hostage
  engine::Ref<NPCEntity> entity;

  void Awake() override;
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void OnDefaultDeath();
  void OnLaserDeath();
  void OnTazerDeath();
  void OnKatanaDeath();
  void OnExplosionDeath(engine::Vec2 force);
  // Every way a hostage dies ends here; the level hears of it once, as soon as the hostage is
  // dead or dying of a shock.
  void OnAnyDeath();

  bool DeathReported() const { return reported_; }

 private:
  void Report();
  bool reported_ = false;
};
