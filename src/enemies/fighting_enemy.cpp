/*
 * Runs a fidget timer while the enemy lives and turns crashes and death causes into calls on the
 * NPCEntity, which does the actual killing. The reactions here first ask Killable(), then remove
 * the Destructible, then kill or shock, then play sounds. Most go through KillBy; laser and tazer
 * deaths call the entity's own burn and shock instead. The player's or a hostage's death reaches
 * HappyReaction through global events, subscribed only while the component is enabled.
 */
#include "enemies/fighting_enemy.h"

#include "core/game_actions.h"
#include "enemies/npc_death_audio.h"
#include "enemies/npc_entity.h"
#include "engine/core/random.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/animator.h"
#include "engine/time/time.h"
#include "props/destructible.h"

using engine::Vec2;

void FightingEnemy::Awake() {
  if (!entity) entity = gameObject()->GetComponent<NPCEntity>();
  if (!deathAudio) deathAudio = gameObject()->GetComponent<NPCDeathAudio>();
  if (!DestructibleScript) DestructibleScript = gameObject()->GetComponent<Destructible>();
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
  // Drawn once between 2 and 5 seconds and kept as this enemy's period, so a group does not fidget
  // in step.
  animationDelay = currentTimer = engine::Random::Range(2.0f, 5.0f);
}

void FightingEnemy::OnEnable() {
  GameActions::OnPlayerDead.Subscribe(this, &FightingEnemy::HappyReaction);
  GameActions::OnHostageDie.Subscribe(this, &FightingEnemy::HappyReaction);
}

void FightingEnemy::OnDisable() {
  GameActions::OnPlayerDead.Unsubscribe(this, &FightingEnemy::HappyReaction);
  GameActions::OnHostageDie.Unsubscribe(this, &FightingEnemy::HappyReaction);
}

void FightingEnemy::Start() { PlayRandom(idleAnimations); }

void FightingEnemy::Update() {
  currentTimer -= engine::Time::deltaTime();
  if (currentTimer >= 0.0f) return;
  // Restarted even when CanFidget() refuses, so the next attempt comes a full period later, not on
  // the next frame.
  currentTimer = animationDelay;
  if (CanFidget()) PlayRandom(boredAnimations);
}

void FightingEnemy::PlayState(const std::string& state) {
  if (animator && !state.empty()) animator->Play(state);
}

void FightingEnemy::PlayRandom(const std::vector<std::string>& states) {
  if (states.empty()) return;
  // With three states the index must be 0, 1 or 2, so this relies on the integer Range leaving out
  // its upper bound.
  PlayState(states[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(states.size())))]);
}

bool FightingEnemy::Killable() const { return entity && entity->CanBeKilled() && !entity->isDead; }

void FightingEnemy::RemoveDestructible() {
  if (DestructibleScript) engine::Destroy(DestructibleScript.get());
}

void FightingEnemy::PlaySounds(DeathCause cause) {
  if (deathAudio) deathAudio->OnDeath(cause);
}

void FightingEnemy::KillBy(Vec2 force, Vec2 point, EnemyAtlasType look, std::optional<DeathCause> sounds) {
  // Within the grace period nothing happens at all: the destructible stays for a later hit.
  if (!Killable()) return;
  // Killable() has asked the same questions as KillEntity (grace period, isDead), so the kill
  // below is not refused after the Destructible is gone.
  RemoveDestructible();
  entity->KillEntity(force, point, look);
  if (sounds) PlaySounds(*sounds);
}

void FightingEnemy::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!Killable() || collision.contactCount == 0) return;
  if (collision.gameObject && ignoreCollisionLayer.Contains(collision.gameObject->layer())) return;
  if (collision.collider && collision.collider->gameObject() &&
      collisionIgnoreTags.Contains(collision.collider->gameObject()->tag()))
    return;
  float speed = collision.relativeVelocity.Length();
  if (speed < killEnemyVelocityThreshold) return;
  const engine::ContactPoint2D& contact = collision.GetContact(0);
  // At speed 6 with normal (0, 1) and multiplier 1 the force is (0, 6). Speed 3.9 would have
  // returned above with the default threshold of 4, while exactly 4 kills.
  KillBy(contact.normal * speed * fallingVelocityMultipler, contact.point, EnemyAtlasType::Beaten,
         DeathCause::COLLISION);
}

void FightingEnemy::OnDefaultDeath() { KillBy({0, 0}, {0, 0}, EnemyAtlasType::Beaten, DeathCause::COLLISION); }

void FightingEnemy::OnLaserDeath() {
  if (!Killable()) return;
  RemoveDestructible();
  entity->BurnEntity();
  PlaySounds(DeathCause::LASER);
}

void FightingEnemy::OnTazerDeath() {
  // A shocked enemy is not dead until the shock ends, so Killable() still passes; without the
  // second test another hit would restart the animation and the sounds.
  if (!Killable() || entity->IsShocked()) return;
  RemoveDestructible();
  PlayState(ElectrocutedState());
  entity->TazeEntity();
  PlaySounds(DeathCause::TAZER);
}

void FightingEnemy::OnKatanaDeath() { KillBy({0, 0}, {0, 0}, EnemyAtlasType::Beaten, DeathCause::KATANA); }

void FightingEnemy::OnKunaiDeath() { KillBy({0, 0}, {0, 0}, EnemyAtlasType::Beaten, DeathCause::KUNAI); }

void FightingEnemy::OnExplosionDeath(Vec2 force) {
  // The hit point lies one unit from the enemy's position along its own up direction. With no
  // cause given, KillBy plays no death sounds.
  KillBy(force, transform()->position() + transform()->up(), EnemyAtlasType::Burned, std::nullopt);
}
