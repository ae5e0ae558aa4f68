#pragma once
// NPCEntity: the life of every character in a level other than the player — enemies of each
// kind and hostages. It announces an enemy to the level when it starts, keeps it unkillable for
// a short grace period, turns it into a launched ragdoll with blood and a death cry when it is
// killed, runs the slower shock and burn deaths, and counts an NPC that leaves the play area as
// dead. An enemy reports its death to the level once, however it dies.
#include <memory>

#include "enemies/enemy_types.h"
#include "engine/assets/template_ref.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class AudioLibrary;
class EnemySkin;
class Ragdoll2D;

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

class NPCEntity : public engine::Component {
 public:
  engine::Ref<EnemySkin> enemySkin;  // the one on this object when unset
  bool isDead = false;
  int WORLD_ID = 1;
  float killDelay = 0.25f;  // seconds of real time after start during which it cannot die
  engine::TemplateRef hitParticles;
  engine::TemplateRef bloodParticles;
  engine::TemplateRef bloodFountainParticles;
  engine::TemplateRef tazerHitParticles;
  engine::TemplateRef laserHitParticles;
  engine::TemplateRef smokeParticles;
  engine::Ref<engine::Camera> camera;  // the main camera when unset
  float createTime = 0.0f;
  bool isNeutral = false;  // hostages: never announced, never reported as a dead enemy
  std::shared_ptr<const AudioLibrary> deadsAudioClips;
  engine::Ref<engine::AudioSource> enemyAudioSource;
  engine::Event<> onRagdollEnabled;

  // Past the grace period (counted from start, in real time).
  bool CanBeKilled() const;

  // The normal kill: ragdoll, launch, blood, cry and the death look, once.
  void KillEntity(engine::Vec2 hitForce, engine::Vec2 hitPoint, EnemyAtlasType atlasType);
  // Ragdoll and cry only: the look and isDead stay as they are.
  void Kill(engine::Vec2 hitForce, engine::Vec2 hitPoint);
  Ragdoll2D* CreateRagdoll(engine::Vec2 hitForce, engine::Vec2 hitPoint);
  void SpawnHitAnimation(engine::Vec2 position);
  void SpawnBlood(engine::Vec2 hitForce, engine::Vec2 hitPoint, engine::GameObject* parent);
  // One second of flickering between the normal and electrocuted looks, then a burning death.
  void TazeEntity();
  void BurnEntity();
  void ToggleMovement(bool enabled);

  bool IsShocked() const { return shocked_; }
  bool DeathReported() const { return deathReported_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine TazeRoutine();
  void ReportDeath();
  bool OutsidePlayArea() const;
  engine::GameObject* SpawnChildEffect(const engine::TemplateRef& effect);

  bool started_ = false;
  bool deathReported_ = false;
  bool shocked_ = false;
};
