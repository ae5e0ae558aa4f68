#pragma once
// What the default enemy and the hugger share: an idle life of fidgets, a cheer when the player
// or a hostage dies, death by a hard crash into something, and the per-cause death reactions a
// template wires to the enemy's Destructible. Each reaction works only once the enemy can die
// (past its grace period) and removes the Destructible when it kills, so no later cause is routed.
#include <optional>
#include <string>
#include <vector>

#include "enemies/enemy_types.h"
#include "enemies/tags_list.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"
#include "props/death_cause.h"

class Destructible;
class NPCDeathAudio;
class NPCEntity;

namespace engine {
class Animator;
}

class FightingEnemy : public engine::Component {
 public:
  engine::Ref<NPCDeathAudio> deathAudio;  // the one on this object when unset
  engine::Ref<Destructible> DestructibleScript;
  engine::Ref<engine::Animator> animator;  // "DefaultAnimator" / "HuggerAnimator"
  float fallingVelocityMultipler = 1.0f;
  float killEnemyVelocityThreshold = 4.0f;  // relative speed at which a contact kills
  engine::Ref<NPCEntity> entity;
  engine::LayerMask ignoreCollisionLayer;
  TagsList collisionIgnoreTags;
  std::vector<std::string> idleAnimations;
  std::vector<std::string> boredAnimations;
  float currentTimer = 0.0f;
  float animationDelay = 0.0f;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // Reactions shared by both kinds.
  void OnDefaultDeath();
  void OnLaserDeath();
  void OnTazerDeath();
  void OnKunaiDeath();
  void OnExplosionDeath(engine::Vec2 force);
  virtual void OnKatanaDeath();
  virtual void HappyReaction() = 0;

 protected:
  virtual bool CanFidget() const { return true; }
  virtual const char* ElectrocutedState() const = 0;
  void PlayState(const std::string& state);
  void PlayRandom(const std::vector<std::string>& states);
  // Kills with the look; when it took, removes the destructible and plays the cause's sounds.
  void KillBy(engine::Vec2 force, engine::Vec2 point, EnemyAtlasType look, std::optional<DeathCause> sounds);
  void RemoveDestructible();
  void PlaySounds(DeathCause cause);
  bool Killable() const;
};
