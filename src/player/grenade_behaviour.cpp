/*
 * Flies a grenade as a physics body and explodes it once, by fuse or on contact. Awake adds it to
 * the flight count and creates the fuse counter, Shoot gives the impulse, and Update runs the time
 * down and checks the bounds. Explode scatters any fragments, applies the blast, then removes the
 * grenade and its counter. The exploding flag stops Update, collisions and repeated calls from
 * starting this again.
 */
#include "player/grenade_behaviour.h"

#include <array>
#include <cmath>
#include <vector>

#include "audio/audio_individual_player.h"
#include "audio/vibration_controller.h"
#include "core/game_actions.h"
#include "engine/audio/audio_source.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "player/bullet_behaviour.h"
#include "player/grenade_countdown.h"
#include "props/explodable.h"
#include "util/particle_detacher.h"

using engine::Vec2;

namespace {
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
}  // namespace

// Integer division spaces the fragments: 5 give steps of 72 degrees, from 0 to 288. With 7 the
// step is 51, the last sits at 306, and the gap back to 0 is 54.
int GrenadeBehaviour::FragmentAngle(int index, int count) { return count > 0 ? (360 / count) * index : 0; }

void GrenadeBehaviour::Awake() {
  physicalBody = gameObject()->GetComponent<engine::Rigidbody2D>();
  GameActions::AddBullet();
  counted_ = true;
  timeLeftToExplode = timeToExplode;
  if (!explodeByCollsion && grenadeCountdownPrefab) {
    counter = grenadeCountdownPrefab.Instantiate(nullptr, transform()->position());
    if (counter) {
      grenadeCountdown = counter->GetComponent<GrenadeCountdown>();
      if (grenadeCountdown) grenadeCountdown->SetConnections(gameObject());
    }
  }
  camera = engine::Camera::main();
}

void GrenadeBehaviour::OnDestroy() {
  // Every way out (blast, out of bounds, the level ending) leaves the in-flight count once.
  if (counted_) GameActions::RemoveBullet();
  counted_ = false;
  if (counter) engine::Destroy(counter.get());
}

void GrenadeBehaviour::Shoot(Vec2 throwForce) {
  if (!physicalBody) return;
  // As an impulse the throw is divided by the mass: (10, 5) on mass 2 adds velocity (5, 2.5).
  physicalBody->AddForce(throwForce, engine::ForceMode2D::Impulse);
  // Thrown to the right, it spins clockwise.
  physicalBody->SetAngularVelocity(-SignOf(throwForce.x) * throwRotationSpeed);
}

bool GrenadeBehaviour::OutOfBounds() const {
  // The kunai's bound: the same rectangle for every projectile.
  return camera && BulletBehaviour::IsOutOfBounds(transform()->position(), camera->orthographicSize, camera->aspect());
}

void GrenadeBehaviour::Update() {
  if (exploding) return;
  // Contact grenades count down too, although the time never sets them off: the collision handler
  // uses it to tell their age.
  timeLeftToExplode -= engine::Time::deltaTime();
  // Checked before the fuse, so a grenade that is out of bounds when its time ends is removed
  // without a blast.
  if (OutOfBounds()) {
    RemoveWithCounter();
    return;
  }
  if (timeLeftToExplode <= 0.0f && !explodeByCollsion) Explode();
}

void GrenadeBehaviour::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (exploding) return;
  if (explodeByCollsion) {
    // The difference is the grenade's age: 3 seconds set and 2.9 left means 0.1 has passed.
    // Contacts before the arming time are ignored, so a grenade touching something where it starts
    // does not go off at once.
    if (timeToExplode - timeLeftToExplode > kContactArmingTime) Explode();
    return;
  }
  if (hitAudio && collision.relativeVelocity.Length() > audioCollisionVelocityThreshold) hitAudio->Play();
}

void GrenadeBehaviour::Explode() {
  if (exploding) return;
  // Set before any other work, so a call back into Explode during the blast returns immediately.
  exploding = true;
  // Comes before the blast, so its search can find the new fragments as well.
  if (ClusterExplode) ScatterFragments();
  Blast();
  DetachParticles();
  AudioIndividualPlayer::CreateIndividualPlayer(explosionAudio.get());
  // Taken before the removal, because the effect is created after it.
  const Vec2 centre = transform()->position();
  RemoveWithCounter();
  if (explosionPrefab) {
    if (engine::GameObject* effect = explosionPrefab.Instantiate(nullptr, centre))
      engine::Destroy(effect, kEffectLifetime);
  }
  if (VibrationController::Instance) VibrationController::Instance->ExplosionVibrate();
}

void GrenadeBehaviour::ScatterFragments() {
  if (!grenadePrefab) return;
  for (int i = 0; i < ClusterNumber; ++i) {
    engine::GameObject* fragment = grenadePrefab.Instantiate(transform()->parent());
    if (!fragment) return;
    // Fragment settings go in before the push and before the blast, which relies on
    // ClusterFragment to pass over them.
    if (auto* g = fragment->GetComponent<GrenadeBehaviour>()) g->setAsFragment(*this, kFragmentModifier);
    engine::Transform* t = fragment->transform();
    t->SetPosition(transform()->position());
    t->SetRotation(t->rotation() + static_cast<float>(FragmentAngle(i, ClusterNumber)));
    // The offset follows the rotation just set, so the fragments form a ring: with 4 and an
    // unrotated template they sit right, above, left and below. It also gives each a direction, as
    // the push would be zero at the centre.
    t->SetPosition(t->position() + t->right() * kFragmentOffset);
    if (auto* body = fragment->GetComponent<engine::Rigidbody2D>()) {
      body->SetPosition(t->position());
      body->SetRotation(t->rotation());
    }
    ApplyExplosionForce(fragment, explosionPower * kFragmentPushFactor);
  }
}

// Handles up to 128 colliders. The layer mask limits only the push; an Explodable on any layer is
// still told, with a vector that grows with its distance from the centre.
void GrenadeBehaviour::Blast() {
  const Vec2 centre = transform()->position();
  std::array<engine::Collider2D*, 128> found{};
  const int count = engine::Physics2D::OverlapCircleAll(centre, explosionRadius, found);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* victim = found[static_cast<size_t>(i)]->gameObject();
    const int layer = victim->layer();
    if (explosionLayerMask.Contains(layer))
      ApplyExplosionForce(victim, layer == kGroundLayer ? explosionPowerGround : explosionPower);
    auto* grenade = victim->GetComponent<GrenadeBehaviour>();
    if (grenade && grenade->ClusterFragment) continue;  // fragments go off on contact, not by blast
    if (auto* receiver = victim->GetComponent<Explodable>())
      receiver->OnExplosion((victim->transform()->position() - centre) * explosionPower);
  }
}

void GrenadeBehaviour::ApplyExplosionForce(engine::GameObject* target, float factor) const {
  // Only a body on the object itself: a collider on a body's child does not count.
  auto* body = target->GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  // The push grows with distance: offset (2, 0), factor 100 and step 0.02 give an impulse of (4,
  // 0). The exploding grenade itself has offset zero and gets none.
  const Vec2 push = (target->transform()->position() - transform()->position()) * factor;
  body->AddForce(push * engine::Time::fixedDeltaTime(), engine::ForceMode2D::Impulse);
}

void GrenadeBehaviour::DetachParticles() {
  std::vector<ParticleDetacher*> detachers;
  gameObject()->GetComponentsInChildren(detachers, true);
  for (auto* d : detachers) d->Detach();
}

// The counter was created without a parent, so destroying the grenade does not take it along.
void GrenadeBehaviour::RemoveWithCounter() {
  if (counter) engine::Destroy(counter.get());
  engine::Destroy(gameObject());
}

void GrenadeBehaviour::SetCounterActive(bool active) {
  if (counter) counter->SetActive(active);
}

// Overrides what the template set. Contact mode replaces the fuse, and turning ClusterExplode off
// keeps fragments from scattering fragments of their own. Power and radius shrink by the modifier:
// power 200 at 0.5 becomes 100.
void GrenadeBehaviour::setAsFragment(const GrenadeBehaviour& parentGrenade, float modifier) {
  exploding = false;
  explodeByCollsion = true;
  ClusterExplode = false;
  ClusterFragment = true;
  ClusterNumber = 0;
  explosionRadius = parentGrenade.explosionRadius * modifier;
  explosionPower = parentGrenade.explosionPower * modifier;
  timeToExplode = timeLeftToExplode = parentGrenade.timeToExplode;
  // A fragment goes off on contact: a fuse number over it would mislead.
  if (counter) engine::Destroy(counter.get());
}

void GrenadeBehaviour::OnTeleportation(Vec2 position, Vec2 direction) {
  if (!physicalBody) return;
  physicalBody->SetPosition(position);
  Vec2 v = physicalBody->velocity();
  // Only the horizontal part can turn: velocity (6, 2) with an exit facing (-1, 0) becomes (-6,
  // 2).
  if (SignOf(v.x) != SignOf(direction.x)) v.x = -v.x;
  physicalBody->SetVelocity(v);
  // A grenade at rest has no flight direction, so it keeps its rotation.
  if (v.SqrLength() > 0.0f) {
    const float angle = std::atan2(v.y, v.x) * engine::kRad2Deg - 90.0f;  // up axis along the flight
    physicalBody->SetRotation(angle);
    transform()->SetRotation(angle);
  }
  if (trailParticles) {
    trailParticles->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    trailParticles->Play();
  }
}
