/*
 * Carries the character from a lethal hit to its removal. A reaction sets the look and either
 * calls OnDeath at once or starts a coroutine that calls it after a staged delay; OnDeath then
 * stops the controller and starts the ragdoll. The flag dying_ covers the staged delay and isDead
 * everything after it, and together they keep a second sequence from starting. Update meanwhile
 * destroys the object once the tracked body leaves the play area, alive or dead.
 */
#include "player/player_death_manager.h"

#include <cmath>

#include "core/game_actions.h"
#include "enemies/ragdoll_2d.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "player/player_controller.h"
#include "skins/character_skin.h"

using engine::Vec2;

void PlayerDeathManager::Awake() {
  if (!playerController) playerController = gameObject()->GetComponent<PlayerController>();
  camera = engine::Camera::main();
}

void PlayerDeathManager::Start() {
  if (skin) skin->EquipCurrentSkinSet();
}

// Measures from the world origin, not from the camera's position. With orthographicSize 10 and
// aspect 0.5 the limits are h = 15 and w = 7.5, so x = 8 is outside while y = 8 is inside. Without
// a camera nothing counts as outside.
bool PlayerDeathManager::IsOutsideArea() const {
  engine::Camera* cam = camera.get();
  if (!cam) return false;
  float h = kAreaFactor * cam->orthographicSize;
  float w = h * cam->aspect();
  Vec2 p = TrackedPosition();
  return std::fabs(p.x) > w || std::fabs(p.y) > h;
}

Ragdoll2D* PlayerDeathManager::FindRagdoll() const {
  if (auto* own = gameObject()->GetComponent<Ragdoll2D>()) return own;
  return gameObject()->GetComponentInChildren<Ragdoll2D>(true);
}

Vec2 PlayerDeathManager::TrackedPosition() const {
  // Once dead, the ragdoll is what falls: a rig below the root leaves the root behind.
  if (isDead)
    if (Ragdoll2D* ragdoll = FindRagdoll(); ragdoll && ragdoll->gameObject() != gameObject())
      return ragdoll->transform()->position();
  return transform()->position();
}

void PlayerDeathManager::Update() {
  if (!camera) camera = engine::Camera::main();
  if (removed_ || !IsOutsideArea()) return;
  // Keeps later frames from asking for removal again. A living character that leaves gets the
  // global report but no ragdoll and no onDead, and isDead then turns any later OnDeath into a
  // no-op.
  removed_ = true;
  if (!isDead) GameActions::OnPlayerDead.Raise();
  isDead = true;
  engine::Destroy(gameObject());
}

void PlayerDeathManager::PlayState(const char* state) {
  engine::Animator* a = animator.get();
  if (!a || !a->controller()) return;
  // Controllers without the staged poses fall back to the plain death pose.
  if (a->controller()->FindState(state) >= 0)
    a->Play(state);
  else if (a->controller()->FindState("Death") >= 0)
    a->Play("Death");
}

void PlayerDeathManager::DefaultDeath() {
  OnDeath({0, 0}, {0, 0});
  onDead.Raise(DeathCause::COLLISION);
}

void PlayerDeathManager::LaserDeath() {
  // The look changes before OnDeath and outside its guard, so a body already dead still takes the
  // new look, and onDead is raised for every hit.
  if (skin) skin->SetBurned();
  OnDeath({0, 0}, {0, 0});
  onDead.Raise(DeathCause::LASER);
}

void PlayerDeathManager::SpikesDeath() {
  if (skin) skin->SetBeaten();
  OnDeath({0, 0}, {0, 0});
  onDead.Raise(DeathCause::SPIKES);
}

void PlayerDeathManager::SawDeath() {
  if (skin) skin->SetBeaten();
  OnDeath({0, 0}, {0, 0});
  onDead.Raise(DeathCause::SAW);
}

void PlayerDeathManager::TazerDeath() {
  // Raised ahead of the guard, so listeners hear each contact, repeats included.
  onDead.Raise(DeathCause::TAZER);
  if (isDead || dying_) {
    // An electric arc touches the body again and again: the shock runs once, a dead body only
    // looks burned.
    if (isDead && skin) skin->SetBurned();
    return;
  }
  dying_ = true;
  PlayState("anim_main_electrocuted");
  StartCoroutine(ShockSequence());
}

void PlayerDeathManager::CrushDeath(engine::Transform* hand) {
  if (isDead || dying_ || !hand) {
    if (isDead && skin) skin->SetBeaten();
    return;
  }
  dying_ = true;
  // Physics goes off before the character is hung on the hand, so that simulation does not pull it
  // away from the local position set below.
  ToggleMovement(false);
  transform()->SetParent(hand, false);
  transform()->SetLocalPosition({0, -3});
  transform()->SetLocalRotation(0.0f);
  if (animator) {
    // Clears any shift or turn a surface pose left on the animator's parent, which would otherwise
    // add to the placement in the hand.
    if (engine::Transform* container = animator->transform()->parent()) {
      container->SetLocalPosition({0, 0});
      container->SetLocalRotation(0.0f);
    }
  }
  StartCoroutine(CrushSequence());
}

engine::Coroutine PlayerDeathManager::ShockSequence() {
  ToggleMovement(false);
  engine::Ref<engine::GameObject> sparks;
  if (tazerParicles) sparks = tazerParicles.Instantiate(transform());
  // The look flips every half period: 0.1 s electrocuted, 0.1 s normal, five times over, so death
  // comes after about 1 s.
  const float half = kShockPeriodSeconds * 0.5f;
  for (int periods = kShockPeriods; periods > 0; --periods) {
    if (skin) skin->SetElectrocuted();
    co_await engine::WaitForSeconds{half};
    if (skin) skin->EquipCurrentSkinSet();
    co_await engine::WaitForSeconds{half};
  }
  if (skin) skin->SetBurned();
  // Death comes before physics returns: CreateRagdoll has by then stilled a root body that is
  // separate from the rig, so it does not start falling.
  OnDeath({0, 0}, {0, 0});
  ToggleMovement(true);
  if (sparks) engine::Destroy(sparks.get());
  co_await engine::NextFrame{};
}

engine::Coroutine PlayerDeathManager::CrushSequence() {
  if (skin) skin->SetBeaten();
  PlayState("anim_main_crushed");
  co_await engine::WaitForSeconds{kCrushSeconds};
  OnDeath({0, 0}, {0, 0});
  ToggleMovement(true);
}

void PlayerDeathManager::OnDeath(Vec2 hitForce, Vec2 hitPoint) {
  if (isDead) return;
  // Listeners run while isDead is still false and before the ragdoll exists.
  GameActions::OnPlayerDead.Raise();
  if (playerController) playerController->OnDeath();
  CreateRagdoll(hitForce, hitPoint);
  isDead = true;
  dying_ = false;
}

Ragdoll2D* PlayerDeathManager::CreateRagdoll(Vec2 hitForce, Vec2 /*hitPoint*/) {
  Ragdoll2D* ragdoll = FindRagdoll();
  if (!ragdoll) return nullptr;
  engine::GameObject* rigRoot = ragdoll->gameObject();
  if (auto* body = rigRoot->GetComponent<engine::Rigidbody2D>()) {
    if (body->isKinematic()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // The body takes its pose from the transform, so the ragdoll starts where the rig is drawn.
    body->SetPosition(rigRoot->transform()->position());
    body->SetRotation(rigRoot->transform()->rotation());
  }
  if (rigRoot != gameObject()) {
    // The character's own body has no shapes left: it stays where it died, the limbs fall.
    if (auto* own = gameObject()->GetComponent<engine::Rigidbody2D>()) {
      own->SetVelocity({0, 0});
      own->SetGravityScale(0.0f);
    }
  }
  ragdoll->EnableRagdoll();
  // A force of 10 with a step of 0.02 and a total mass of 5 gives 1. The reactions above pass
  // zero, so their ragdolls get no push.
  ragdoll->ApplyRootVelocity(hitForce * engine::Time::fixedDeltaTime() * ragdoll->TotalMass());
  return ragdoll;
}

void PlayerDeathManager::ToggleMovement(bool enabled) {
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) body->SetSimulated(enabled);
}
