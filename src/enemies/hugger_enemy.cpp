#include "enemies/hugger_enemy.h"

#include "enemies/npc_entity.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/rig.h"
#include "player/player_death_manager.h"

void HuggerEnemy::OnKatanaDeath() {
  if (entity && entity->isDead) return;  // a limp body crushes no one
  // It stands its ground: the dash that struck it must not shove it away.
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0.0f);
  }
  PlayState("anim_hugger_standingAttack");
  if (BloodParts) BloodParts->Play();
  // Rig hands are built at run time, so a template cannot point at one: take the right hand.
  if (!HandTransform)
    if (auto* rig = gameObject()->GetComponent<engine::Rig>()) HandTransform = rig->Bone("HandR");
  if (auto* player = engine::Engine::Current().FindObjectOfType<PlayerDeathManager>())
    player->CrushDeath(HandTransform ? HandTransform.get() : transform());
  PlaySounds(DeathCause::KATANA);
}

void HuggerEnemy::HappyReaction() { PlayState("anim_hugger_standingVictory"); }
