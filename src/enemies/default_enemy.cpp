/*
 * Signs the enemy up with the main character's input and turns aim updates into a scared or calm
 * look. Registration happens in Start and again on a later OnEnable, and OnDisable undoes it. The
 * scared flag has no copy here: it lives in the animator's bool, which also decides whether the
 * enemy may fidget.
 */
#include "enemies/default_enemy.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/render/animator.h"
#include "player/direction_input.h"
#include "player/i_aim_input.h"
#include "player/main_character.h"
#include "player/throw_trajectory.h"
#include "player/throwing_input.h"

using engine::Vec2;

bool DefaultEnemy::IsScared() const {
  return animator && animator->HasParameter(AIMING_BOOL) && animator->GetBool(AIMING_BOOL);
}

void DefaultEnemy::Start() {
  // OnEnable skips registration until this is true, so the first sign-up comes from Start.
  started_ = true;
  RegisterWithInput();
  FightingEnemy::Start();
}

void DefaultEnemy::OnEnable() {
  FightingEnemy::OnEnable();
  if (started_) RegisterWithInput();  // back from being switched off
}

void DefaultEnemy::OnDisable() {
  FightingEnemy::OnDisable();
  if (registered_ && mainCharacter && mainCharacter->Input()) mainCharacter->Input()->Unregister(this);
  registered_ = false;
}

void DefaultEnemy::RegisterWithInput() {
  if (!mainCharacter) mainCharacter = MainCharacter::Find();
  if (!mainCharacter || !mainCharacter->Input()) return;
  mainCharacter->Input()->Register(this);
  registered_ = true;
}

void DefaultEnemy::SetScared(bool scared) {
  if (animator && animator->HasParameter(AIMING_BOOL)) animator->SetBool(AIMING_BOOL, scared);
}

void DefaultEnemy::OnAimBegin(Vec2) {}

void DefaultEnemy::OnAimUpdate(Vec2 aim) {
  if (!mainCharacter) return;
  // One unit along the enemy's own up axis, so the point follows a tilted body.
  Vec2 head = transform()->position() + transform()->up();
  if (dynamic_cast<ThrowingInput*>(mainCharacter->Input())) {
    // A grenade's arc: scared while the dots pass near the head. The character's own listeners
    // run first, so the arc already shows this aim.
    auto* arc = mainCharacter->gameObject()->GetComponent<ThrowTrajectory>();
    SetScared(arc && arc->IsOverlapping(head));
    return;
  }
  auto* input = dynamic_cast<DirectionInput*>(mainCharacter->Input());
  if (!input) return;
  Vec2 toHead = head - input->AimPosition();
  // A zero vector has no direction to compare, so the look stays as it was.
  if (toHead.SqrLength() == 0.0f || aim.SqrLength() == 0.0f) return;
  float cosine = Vec2::Dot(toHead.Normalized(), aim.Normalized());
  // With scareOffset at 0.05 the cosine must exceed 0.95, an angle under about 18 degrees; fabs
  // also covers a cosine rounded just above 1.
  SetScared(std::fabs(1.0f - cosine) < scareOffset);
}

void DefaultEnemy::OnAimEnd(Vec2) { SetScared(false); }

void DefaultEnemy::HappyReaction() {
  PlayState(engine::Random::value() > 0.5f ? "anim_enemy_standingVictory1" : "anim_enemy_standingVictory2");
}
