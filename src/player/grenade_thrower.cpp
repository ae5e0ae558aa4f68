/*
 * Turns the three aim callbacks into a throw: begin takes the idle pose and shows the arc, update
 * redraws it, and end creates the grenade, launches it and goes back to idling. Awake first reads
 * the mass and gravity scale that the arc needs from the grenade template. The repeating Bored
 * call and the delayed AnimatorOff call are cancelled at the start and end of an aim, so neither
 * fires in the wrong phase.
 */
#include "player/grenade_thrower.h"

#include "core/game_actions.h"
#include "engine/audio/audio_source.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/time/time.h"
#include "player/i_bullet.h"
#include "player/i_throw_indicator.h"
#include "skins/character_skin.h"

using engine::Vec2;

void GrenadeThrower::Awake() {
  for (const auto& c : gameObject()->components())
    if (auto* indicator = dynamic_cast<IThrowIndicator*>(c.get())) {
      throwIndicator = indicator;
      break;
    }
  ReadGrenadeBody();
  if (skin) skin->EquipCurrentSkinSet();
}

void GrenadeThrower::ReadGrenadeBody() {
  if (!bulletPrefab) return;
  // An instance under a switched-off holder has its authored settings but never wakes: it is not
  // counted in flight, does not draw and does not collide.
  engine::GameObject* holder = engine::GameObject::Create("GrenadeProbe");
  // Must come before the instance is made, or the probe would wake under an active parent.
  holder->SetActive(false);
  if (engine::GameObject* probe = bulletPrefab.Instantiate(holder->transform())) {
    if (auto* body = probe->GetComponent<engine::Rigidbody2D>()) {
      grenadeMass = body->mass();
      grenadeGravityScale = body->gravityScale();
    }
  }
  engine::Engine::Current().DestroyImmediate(holder);
}

void GrenadeThrower::Start() { StartBoredom(); }

void GrenadeThrower::StartBoredom() {
  // A delay of zero or less turns boredom off; otherwise the first trigger comes one full delay
  // after this call.
  if (borringDelay <= 0.0f) return;
  InvokeRepeating("Bored", borringDelay, borringDelay, [this] {
    if (animator) animator->SetTrigger(borringTrigger);
  });
}

Vec2 GrenadeThrower::ThrowOrigin() const { return throwPoint ? throwPoint->position() : transform()->position(); }

void GrenadeThrower::ShowArc(Vec2 aim) {
  if (throwIndicator) throwIndicator->Show(ThrowOrigin(), aim, throwForce, grenadeMass, grenadeGravityScale);
}

void GrenadeThrower::OnAimBegin(Vec2 aim) {
  if (animator) {
    // A trigger still pending from before the press could pull the animator out of the idle pose.
    animator->ResetTrigger(borringTrigger);
    animator->Play(idleState);
    // The arm follows the aim by hand once the idle pose has been taken.
    Invoke("AnimatorOff", kAnimatorOffDelay, [this] {
      if (animator) animator->SetEnabled(false);
    });
  }
  CancelInvoke("Bored");
  ShowArc(aim);
}

void GrenadeThrower::OnAimUpdate(Vec2 aim) { ShowArc(aim); }

void GrenadeThrower::OnAimEnd(Vec2 aim) {
  if (throwAudio) throwAudio->Play();
  if (engine::GameObject* grenade = bulletPrefab.Instantiate(nullptr, ThrowOrigin())) {
    // The fixed step turns the force into an impulse: aim (1, 0), throwForce 1000 and a step of
    // 0.02 s give (20, 0).
    if (auto* bullet = grenade->GetComponent<IBullet>())
      bullet->Shoot(aim * throwForce * engine::Time::fixedDeltaTime());
  }
  if (throwIndicator) throwIndicator->Hide();
  GameActions::OnPlayerShoot.Raise(gameObject());
  // On a release within 0.035 s of the press this call is still pending and would switch the
  // animator off again after the next line.
  CancelInvoke("AnimatorOff");
  if (animator) animator->SetEnabled(true);
  StartBoredom();
}
