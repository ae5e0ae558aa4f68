/*
 * Passes crashes and death causes to the NPCEntity and separately decides when the level is told.
 * Handlers ask for the kill without knowing whether it took; OnAnyDeath then reads the entity's
 * state and reports only if the hostage is dead or in shock. The collision and explosion handlers
 * call it themselves, the others do not.
 */
#include "enemies/hostage_enemy.h"

#include "core/game_actions.h"
#include "enemies/npc_entity.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/animator.h"
#include "props/destructible.h"

using engine::Vec2;

void HostageEnemy::Awake() {
  if (!entity) entity = gameObject()->GetComponent<NPCEntity>();
  if (!DestructibleScript) DestructibleScript = gameObject()->GetComponent<Destructible>();
  if (!HostageAnimator) HostageAnimator = gameObject()->GetComponent<engine::Animator>();
}

void HostageEnemy::Start() {
  // Mirroring is a negative x scale; a scale of zero also gets the reversed bubble.
  const engine::TemplateRef& bubble = transform()->localScale().x > 0.0f ? normalBubblePrefab : reversedBubblePrefab;
  if (!bubble) return;
  engine::Transform* at = bubbleSpawnPoint ? bubbleSpawnPoint.get() : transform();
  if (engine::GameObject* spawned = bubble.Instantiate(at)) spawned->transform()->SetLocalPosition({0, 0});
}

void HostageEnemy::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!entity || entity->isDead || collision.contactCount == 0) return;
  if (collision.collider && collision.collider->gameObject() &&
      collisionIgnoreTags.Contains(collision.collider->gameObject()->tag()))
    return;
  float speed = collision.relativeVelocity.Length();
  if (speed < killEnemyVelocityThreshold) return;
  const engine::ContactPoint2D& contact = collision.GetContact(0);
  // The grace period is not tested here because KillEntity does so itself. If it refuses, isDead
  // stays false and OnAnyDeath reports nothing.
  entity->KillEntity(contact.normal * speed * fallingVelocityMultipler, contact.point, EnemyAtlasType::Beaten);
  OnAnyDeath();
}

void HostageEnemy::OnDefaultDeath() {
  if (entity) entity->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Beaten);
}

void HostageEnemy::OnLaserDeath() {
  if (entity) entity->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Burned);
}

void HostageEnemy::OnTazerDeath() {
  // Unlike KillEntity, TazeEntity does not test the grace period, and the Destructible is removed
  // before it is called, so every condition has to be settled first.
  if (!entity || !entity->CanBeKilled() || entity->isDead || entity->IsShocked()) return;
  if (DestructibleScript) engine::Destroy(DestructibleScript.get());
  if (HostageAnimator) HostageAnimator->Play("AnimHostage_Scared");
  entity->TazeEntity();
}

void HostageEnemy::OnKatanaDeath() {
  if (entity) entity->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Beaten);
}

void HostageEnemy::OnExplosionDeath(Vec2 force) {
  if (entity) entity->KillEntity(force, transform()->position() + transform()->up(), EnemyAtlasType::Burned);
  OnAnyDeath();
}

void HostageEnemy::OnAnyDeath() {
  // Repeated calls are harmless: a hostage reported when its shock begins is not reported again
  // when the shock ends in death.
  if (reported_ || !entity) return;
  // A shocked hostage is as good as dead: the level is lost when the shock begins, not a second
  // later, when a win may already have been decided.
  if (entity->isDead || entity->IsShocked()) Report();
  // Otherwise the hit came within the grace period and the hostage lives on.
}

void HostageEnemy::Report() {
  // Set before the event is raised, so a listener that leads back into OnAnyDeath stops at its
  // guard.
  reported_ = true;
  engine::Log::Info("Hostage Died");
  for (const auto& collider : additionalCollsToDisable)
    if (collider) collider->SetEnabled(false);
  GameActions::OnHostageDie.Raise();
}
