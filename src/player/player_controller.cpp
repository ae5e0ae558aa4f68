/*
 * Moves the character between standing and flying. OnAimEnd measures the way ahead, OnDash
 * launches the flight, and a collision either cuts what was hit or, on a stop layer, ends in
 * OnGroundEncounter. dashVelocity remembers the flight, and cuts, bounces, teleports and
 * explosions read or rewrite it. inputDisabled holds back a second dash until the landing. A
 * surface with a PlayerAttacher becomes the parent, and that tie is undone through
 * DetachFromGround before a dash, landing, explosion or death goes on.
 */
#include "player/player_controller.h"

#include <cmath>

#include "core/game_actions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "player/flight_direction.h"
#include "player/player_audio.h"
#include "player/refused_release.h"
#include "props/destructible.h"
#include "props/player_attacher.h"

using engine::Vec2;

void PlayerController::Awake() {
  Rig = gameObject()->GetComponent<engine::Rigidbody2D>();
  SwitchColliders(true);
  // Drawn once and reused for every wait, so a character keeps one rhythm of bored animations.
  animationDelay = engine::Random::Range(2.0f, 5.0f);
  currentTimer = animationDelay;
  // Detaching from a surface puts the character back under this parent.
  originalParent = transform()->parent();
}

void PlayerController::OnDestroy() {
  // The surface may outlive the character, and its event would then call into a destroyed object.
  if (PlayerAttacher* a = attachedTo_.get()) a->OnDetach.Unsubscribe(this, &PlayerController::DetachFromGround);
}

void PlayerController::Update() {
  currentTimer -= engine::Time::deltaTime();
  if (currentTimer < 0.0f) {
    PlayAngleDepentantBoredAnimation();
    currentTimer = animationDelay;
  }
  if (isAttachedToObject) {
    // Ride the surface rigidly, whatever the physics did to the body this frame.
    transform()->SetLocalPosition(childLocalPos);
    transform()->SetLocalRotation(childLocalRot);
  }
}

void PlayerController::OnAimEnd(Vec2 direction) {
  if (!CenterPoint) return;
  // A finger right on the chest aims nowhere.
  if (direction.SqrLength() < 1e-10f) return RefusedRelease::RefuseOn(gameObject(), RefusedRelease::NO_DIRECTION);
  engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(CenterPoint->position(), direction, engine::Physics2D::kInfinity, collisionLayer);
  // A ray that hits nothing passes 0, which OnDash takes as a clear way and does not compare with
  // the minimum.
  OnDash(direction, hit ? hit.distance : 0.0f);
}

void PlayerController::OnDash(Vec2 shootDirection, float distance) {
  // Death refuses silently, while the refusals below report their reason. With a
  // minimalDashDistance of 1, an obstacle at 0.4 is refused and one at exactly 1 is not.
  if (dead_) return;
  if (inputDisabled) return RefusedRelease::RefuseOn(gameObject(), RefusedRelease::INPUT_OFF);
  if (distance > 0.0f && distance < minimalDashDistance)
    return RefusedRelease::RefuseOn(gameObject(), RefusedRelease::TOO_CLOSE);
  engine::Rigidbody2D* body = Rig.get();
  if (!body) return;
  if (playerAudio) playerAudio->OnPlayerStartMoving();
  // Has to come before the body is set up: detaching sets the mass the impulse acts on, and also a
  // falling gravity scale, which the flight then replaces with zero.
  DetachFromGround(nullptr);
  inputDisabled = true;
  standing_ = false;
  SwitchColliders(false);
  body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  body->SetFreezeRotation(true);
  body->SetGravityScale(0.0f);
  body->AddForce(shootDirection * PlayerVelocity, engine::ForceMode2D::Impulse);
  SetAnimationOffset({0, 0});
  if (AnimatorContainer) {
    // Turn the body about its chest, where the flying collider is, not about its feet.
    engine::Transform* container = AnimatorContainer->transform();
    Vec2 pivot = CenterPoint ? CenterPoint->position() : container->position();
    // The chest's local position is taken before the turn. Afterwards the container is shifted by
    // however far that local point has moved, which brings the chest back to pivot.
    Vec2 pivotLocal = container->InverseTransformPoint(pivot);
    container->SetRotation(UpAlong(shootDirection));
    container->SetPosition(container->position() + (pivot - container->TransformPoint(pivotLocal)));
  }
  PlayState("anim_main_flyingIdle");
  // Read back after the impulse; Cut restores this velocity when a victim has deflected the body.
  dashVelocity = body->velocity();
  onDash.Raise(shootDirection);
}

void PlayerController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (dead_ || !collision.collider) return;
  engine::GameObject* other = collision.collider->gameObject();
  if (playerAudio) playerAudio->OnPlayerLanding(collision.collider);
  // Stop layers are tested first, so a Destructible on one of them is landed on and not cut.
  if (StopLayers.Contains(other->layer())) {
    OnGroundEncounter(collision);
    return;
  }
  Cut(other);
  currentTimer = animationDelay;
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (dead_ || !other) return;
  Cut(other->gameObject());
}

void PlayerController::Cut(engine::GameObject* other) {
  Destructible* victim = Destructible::FindOn(other);
  if (!victim) return;
  victim->CallDestruction(DeathCause::KATANA);
  PlayState("anim_main_flyingAttack");
  // The blade cuts through: a solid victim does not deflect the flight.
  if (engine::Rigidbody2D* body = Rig.get(); body && !standing_ && inputDisabled && dashVelocity.SqrLength() > 0.0f)
    body->SetVelocity(dashVelocity);
  if (SlashParticles) {
    if (engine::GameObject* slash = SlashParticles.Instantiate(other->transform())) {
      // Placed one unit up in the victim's space, then moved out from under it with its world
      // position kept, so that the slash does not go when the victim does.
      slash->transform()->SetLocalPosition({0, 1});
      slash->transform()->SetParent(originalParent.get(), true);
    }
  }
}

void PlayerController::OnGroundEncounter(const engine::Collision2D& collision) {
  engine::Rigidbody2D* body = Rig.get();
  // Without a contact there is no normal to stand along, and the average below would divide by
  // zero.
  if (!body || collision.contactCount == 0) return;
  // The old surface is left before a new one can be attached, and before gravity is zeroed,
  // because detaching sets the gravity scale again.
  DetachFromGround(nullptr);
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0.0f);
  body->SetGravityScale(0.0f);
  // A flat landing touches at two corners: stand between them rather than jump to one side.
  Vec2 point;
  // Contacts at (1, 0) and (2, 0) give the point (1.5, 0).
  for (int i = 0; i < collision.contactCount; ++i) point += collision.GetContact(i).point;
  point = point / static_cast<float>(collision.contactCount);
  Vec2 normal = collision.GetContact(0).normal;
  if (DustParticles) DustParticles.Instantiate(nullptr, point, UpAlong(normal));
  body->SetPosition(point);
  body->SetRotation(UpAlong(normal));
  // The ground rays and the tilt are read from the transform, so the body must already be placed
  // and turned. Attaching comes later because Tilt uses the local rotation, which a new parent
  // would change.
  PlayAngleDependantAnimation(CheckGroundWidth());
  if (auto* attacher = collision.collider->gameObject()->GetComponent<PlayerAttacher>()) AttachToGround(attacher);
  SwitchColliders(true);
  standing_ = true;
  inputDisabled = false;
  // Raised last, so listeners find the character already standing, with its input open.
  onLand.Raise(collision.collider);
}

// Casts from the chest through two feet, each half of detectionWidth to the side, and calls the
// ground wide only when both rays hit. detectionPrecision stretches the rays: at a distance of 1
// to the foot, a value of 1.1 lets them reach 0.1 past it. The left foot's distance serves both
// rays, which fits a chest centred between the feet.
bool PlayerController::CheckGroundWidth() const {
  Vec2 c = CenterPoint ? CenterPoint->position() : transform()->position();
  Vec2 p = transform()->position();
  Vec2 r = transform()->right();
  Vec2 rightFoot = p + r * detectionWidth * 0.5f;
  Vec2 leftFoot = p - r * detectionWidth * 0.5f;
  float length = (c - leftFoot).Length() * detectionPrecision;
  if (length <= 0.0f) return false;
  bool right = static_cast<bool>(engine::Physics2D::Raycast(c, rightFoot - c, length, StopLayers));
  bool left = static_cast<bool>(engine::Physics2D::Raycast(c, leftFoot - c, length, StopLayers));
  return right && left;
}

float PlayerController::Tilt() const {
  // Folds the rotation into 0 to 180, so leaning left or right counts the same. fmod keeps the
  // sign: -90 becomes 270, then -90, and is returned as 90; 350 gives 10.
  float a = std::fmod(transform()->localRotation(), 360.0f);
  if (a < 0.0f) a += 360.0f;
  if (a > 180.0f) a -= 360.0f;
  return std::fabs(a);
}

AngleDependantAnimation PlayerController::PoseForTilt(float tilt) const {
  // Both ends of a range count, so on a shared boundary the earlier entry wins. A tilt outside
  // every range gives a default entry.
  for (const AngleDependantAnimation& entry : angleRanges)
    if (entry.AngleRange.x <= tilt && tilt <= entry.AngleRange.y) return entry;
  return {};
}

void PlayerController::PlayAngleDependantAnimation(bool isWide) {
  AngleDependantAnimation entry = PoseForTilt(Tilt());
  SetAnimationOffset(entry.AnimationOffset);
  PlayState(isWide ? entry.WideAnimationName : entry.NarrowAnimationName);
}

void PlayerController::PlayAngleDepentantBoredAnimation() {
  AngleDependantAnimation entry = PoseForTilt(Tilt());
  SetAnimationOffset(entry.AnimationOffset);
  // With nothing to pick from, the offset has still been applied and the current animation runs
  // on.
  if (entry.BoredAnimations.empty()) return;
  int pick = engine::Random::Range(0, static_cast<int>(entry.BoredAnimations.size()));
  PlayState(entry.BoredAnimations[static_cast<size_t>(pick)]);
}

void PlayerController::SetAnimationOffset(Vec2 offset) {
  if (!AnimatorContainer) return;
  engine::Transform* container = AnimatorContainer->transform();
  // The flip at the end multiplies the x scale already there, so after a dash it is first put back
  // to 1; otherwise a second pose at negative x would undo the flip of the first.
  if (dashVelocity.SqrLength() > 0.0f) container->SetLocalScale({1, 1});
  container->SetLocalPosition({0, 0});
  container->SetLocalRotation(0.0f);
  if (offset.SqrLength() < 1e-10f) return;
  // The side of the world's centre line picks the direction of the quarter turn. Under a parent
  // neither turned nor scaled, an offset of (0.5, 0.2) lands at (-0.2, 0.5) for s = 1 and at (0.2,
  // 0.5) for s = -1: the sign cancels out along right and mirrors only the part along up.
  float s = SignOf(transform()->position().x);
  Vec2 previousScale = container->localScale();
  container->SetLocalRotation(container->localRotation() + s * 90.0f);
  container->SetLocalPosition({0, 0});
  container->SetPosition(container->position() + container->right() * (offset.x * s) + container->up() * offset.y);
  container->SetLocalScale({previousScale.x * s, -1.0f});
}

void PlayerController::SwitchColliders(bool standing) {
  // One of the two is on and the other off after this call; OnDeath bypasses it to switch off
  // both.
  if (StaticCollider) StaticCollider->SetActive(standing);
  if (DynamicCollider) DynamicCollider->SetActive(!standing);
}

void PlayerController::OnExplosion(Vec2 /*explosionVector*/) {
  engine::Rigidbody2D* body = Rig.get();
  if (!body || dead_) return;
  // A rider is thrown off too: held on its surface it would stand there with its input blocked.
  DetachFromGround(nullptr);
  // Input stays blocked until a landing, or a ToggleInput(false), opens it again.
  inputDisabled = true;
  standing_ = false;
  SwitchColliders(false);
  body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  body->SetFreezeRotation(true);
  body->SetGravityScale(0.0f);
  // Thrown straight back along the last flight, at the same speed.
  dashVelocity = -dashVelocity;
  body->SetVelocity(dashVelocity);
}

void PlayerController::OnTrampolineBounce(Vec2 reflectDirection) {
  engine::Rigidbody2D* body = Rig.get();
  if (!body || dead_) return;
  // Mirrors the flight about the surface: r = d - 2(d·n)n, which needs n to be of unit length.
  // Flying down, d = (0, -1), onto n = (0, 1) gives a dot product of -1 and r = (0, 1). The
  // direction comes from dashVelocity because the contact may already have bent the body's own
  // velocity; the speed is the body's.
  Vec2 d = dashVelocity.Normalized();
  Vec2 n = reflectDirection;
  Vec2 r = d - n * (2.0f * Vec2::Dot(d, n));
  body->SetVelocity(r * body->velocity().Length());
  dashVelocity = body->velocity();
}

void PlayerController::OnTeleportation(Vec2 position, Vec2 direction) {
  engine::Rigidbody2D* body = Rig.get();
  if (!body || dead_) return;
  body->SetPosition(position);
  const Vec2 v = TeleportedVelocity(body->velocity(), direction);
  body->SetVelocity(v);
  // Without this the next cut would restore the direction from before the teleport.
  dashVelocity = v;
  if (engine::ParticleSystem* trail = TrailParticles.get()) {
    // Particles already emitted belong to the old place, so they are cleared and the trail starts
    // afresh at the new one.
    trail->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    trail->Play();
  }
}

void PlayerController::OnDeath() {
  if (playerAudio) playerAudio->OnPlayerDeath(DeathCause::DEFAULT);
  ToggleInput(true);
  if (StaticCollider) StaticCollider->SetActive(false);
  if (DynamicCollider) DynamicCollider->SetActive(false);
  DetachFromGround(nullptr);
  dead_ = true;
  standing_ = false;
}

void PlayerController::ToggleInput(bool blockInput) {
  // The flag says blocked while the event says enabled, hence the negation. Dashes, landings and
  // explosions write the flag directly and raise no event.
  inputDisabled = blockInput;
  GameActions::OnInputEnableChanged.Raise(!blockInput);
}

void PlayerController::AttachToGround(PlayerAttacher* attacher) {
  if (!attacher) return;
  attacher->OnAttach.Raise();
  attacher->OnDetach.Subscribe(this, &PlayerController::DetachFromGround);
  attachedTo_ = attacher;
  transform()->SetParent(attacher->transform(), true);
  // Taken after the change of parent, so the pose is relative to the surface; Update writes it
  // back every frame while attached.
  childLocalPos = transform()->localPosition();
  childLocalRot = transform()->localRotation();
  isAttachedToObject = true;
}

void PlayerController::DetachFromGround(PlayerAttacher* attacher) {
  // A surface that no longer carries the character has no say over it.
  if (attacher && attacher != attachedTo_.get()) {
    attacher->OnDetach.Unsubscribe(this, &PlayerController::DetachFromGround);
    return;
  }
  // Null means the character leaves of its own accord; a non-null attacher is the surface letting
  // go through its OnDetach event.
  isAttachedToObject = false;
  if (transform()->parent() != originalParent.get()) transform()->SetParent(originalParent.get(), true);
  if (PlayerAttacher* current = attachedTo_.get())
    current->OnDetach.Unsubscribe(this, &PlayerController::DetachFromGround);
  attachedTo_.Reset();
  if (attacher) standing_ = false;  // dropped by the surface: it falls until it lands
  // Runs even when nothing was attached, so every caller starts from the same mass, body type and
  // gravity scale, and one that wants no gravity must zero it afterwards.
  if (engine::Rigidbody2D* body = Rig.get()) {
    body->SetMass(kDetachedMass);
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetGravityScale(kDetachedGravityScale);
  }
}

void PlayerController::PlayState(const std::string& state) {
  // An empty name, as from a pose without an animation, leaves the current state playing.
  if (state.empty()) return;
  if (engine::Animator* animator = TarvekAnimator.get()) animator->Play(state);
}
