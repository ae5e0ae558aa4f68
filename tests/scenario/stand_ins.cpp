/*
 * Raises the game's death events from small components. The enemy and the hostage do so when Die
 * is called, in code or as a template operation, while the player checks its position each frame
 * and reports once. RegisterStandIns has to run before a template that names them is instantiated.
 */
#include "stand_ins.h"

#include <cmath>

#include "core/game_actions.h"
#include "enemies/npc_entity.h"
#include "engine/assets/component_registration.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"

void StandInEnemy::Die() { GameActions::OnEnemyDie.Raise(gameObject()->GetComponent<NPCEntity>()); }

void StandInHostage::Die() { GameActions::OnHostageDie.Raise(); }

void StandInPlayer::Update() {
  engine::Camera* camera = engine::Camera::main();
  if (reported_ || !camera) return;
  engine::Vec2 offset = transform()->position() - camera->transform()->position();
  // With an orthographic size of 5 and an aspect of 0.5, the view reaches 5 up and down and 2.5 to
  // each side; a position exactly on the edge still counts as inside.
  const float halfHeight = camera->orthographicSize;
  const float halfWidth = halfHeight * camera->aspect();
  if (std::fabs(offset.x) <= halfWidth && std::fabs(offset.y) <= halfHeight) return;
  reported_ = true;
  GameActions::OnPlayerDead.Raise();
}

void RegisterStandIns() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterComponent<StandInEnemy>("StandInEnemy").Operation("Die", &StandInEnemy::Die);
  engine::RegisterComponent<StandInHostage>("StandInHostage").Operation("Die", &StandInHostage::Die);
  engine::RegisterComponent<StandInPlayer>("StandInPlayer");
}
