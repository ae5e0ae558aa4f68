/*
 * Moves a thrown kunai through physics and ends its flight. Shoot sets the velocity, FixedUpdate
 * restores the speed and kills what the collider overlaps, and Update removes the object once it
 * is out of bounds. The first collision takes it off the flight count, stops the body and either
 * parents it to the surface or destroys it. A kinematic body marks the end of flight, so Detach,
 * which makes the body dynamic again, also has to disable the component.
 */
#include "player/bullet_behaviour.h"

#include <cmath>
#include <vector>

#include "core/game_actions.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "player/flight_direction.h"
#include "props/appearing_physical_object.h"
#include "props/destructible.h"

using engine::Vec2;

bool BulletBehaviour::IsActive() const {
  const engine::Rigidbody2D* body = physicalBody.get();
  return body && !body->isKinematic();
}

// The bounds are centred on the world origin, not on the camera. With size 10 and aspect 0.5 the
// view reaches 5 sideways and 10 up, while the limits are 10 and 10 / 0.5 = 20.
bool BulletBehaviour::IsOutOfBounds(Vec2 position, float orthographicSize, float aspect) {
  if (aspect <= 0.0f) return false;
  return std::fabs(position.x) > orthographicSize || std::fabs(position.y) > orthographicSize / aspect;
}

void BulletBehaviour::Awake() {
  physicalBody = gameObject()->GetComponent<engine::Rigidbody2D>();
  bodyCollider = gameObject()->GetComponentInChildren<engine::Collider2D>();
  mainCamera = engine::Camera::main();
  GameActions::AddBullet();
  counted_ = true;
}

void BulletBehaviour::OnDestroy() {
  LeaveFlightCount();
  LetGoOfSurface();
}

// Both the first hit and OnDestroy come here; the flag makes sure one kunai lowers the shared
// count once.
void BulletBehaviour::LeaveFlightCount() {
  if (!counted_) return;
  counted_ = false;
  GameActions::RemoveBullet();
}

void BulletBehaviour::Shoot(Vec2 direction) {
  if (engine::Rigidbody2D* body = physicalBody.get()) body->SetVelocity(direction * BULLET_SPEED);
  // A zero direction has no angle: atan2(0, 0) gives 0, which would turn the kunai to -90 degrees,
  // so its rotation is left as it was.
  if (direction.SqrLength() > 0.0f) {
    transform()->SetRotation(UpAlong(direction));
    if (engine::Rigidbody2D* body = physicalBody.get()) body->SetRotation(UpAlong(direction));
  }
  shootDirection = direction;
}

void BulletBehaviour::FixedUpdate() {
  if (!IsActive()) return;
  engine::Rigidbody2D* body = physicalBody.get();
  // Whatever bent the flight (fields, magnets, gravity), the speed stays the same.
  body->SetVelocity(body->velocity().Normalized() * BULLET_SPEED);
  KillOverlapped();
}

// Finds victims by overlap, so a kill needs no collision callback. The array bounds one step to
// OVERLAP_SLOTS colliders, and triggers are ignored.
void BulletBehaviour::KillOverlapped() {
  engine::Collider2D* own = bodyCollider.get();
  if (!own) return;
  engine::ContactFilter2D filter;
  filter.triggers = engine::QueryTriggers::Ignore;
  const int found = own->OverlapCollider(filter, overlapResult);
  for (int i = 0; i < found; ++i) {
    engine::Collider2D* other = overlapResult[static_cast<size_t>(i)];
    if (!other) continue;
    if (Destructible* victim = Destructible::FindOn(other->gameObject())) victim->CallDestruction(DeathCause::KUNAI);
  }
}

void BulletBehaviour::Update() {
  engine::Camera* camera = mainCamera.get();
  if (!camera) camera = engine::Camera::main();
  if (camera && IsOutOfBounds(transform()->position(), camera->orthographicSize, camera->aspect()))
    DestroyBullet();
}

void BulletBehaviour::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // One kunai can touch several bodies; after the first hit the others must not play the sound,
  // push it deeper or parent it again. Without a contact there is no point or normal to read
  // below.
  if (stopped_ || collision.contactCount == 0) return;
  // Done before the surface is examined, so a kunai that sticks and stays in the scene no longer
  // counts as flying.
  LeaveFlightCount();
  if (engine::AudioSource* source = hitAudioSource.get(); source && !hitAudioClips.empty()) {
    const int pick = engine::Random::Range(0, static_cast<int>(hitAudioClips.size()));
    if (const engine::ClipRef& clip = hitAudioClips[static_cast<size_t>(pick)]) source->PlayOneShot(clip);
  }
  const engine::ContactPoint2D& contact = collision.GetContact(0);
  if (bulletHitParticles) {
    // Facing along the normal, with world right as the reference for its up axis.
    if (engine::GameObject* hit = bulletHitParticles.Instantiate(nullptr, contact.point, UpAlong(contact.normal)))
      engine::Destroy(hit, PARTICLES_LIFETIME);
  }
  Stop();
  engine::Collider2D* surface = collision.collider;
  if (!surface || !stackingTags.Contains(surface->gameObject()->tag())) {
    DestroyBullet();
    return;
  }
  StickInto(surface);
}

void BulletBehaviour::Stop() {
  stopped_ = true;
  engine::Rigidbody2D* body = physicalBody.get();
  if (!body) return;
  body->SetVelocity({});
  body->SetIsKinematic(true);
  body->SetAngularVelocity(0.0f);
  // Sinks the kunai in along the stored direction, because the velocity has just been cleared.
  // With direction (1, 0) and distance 0.2, x goes from 3.0 to 3.2.
  body->SetPosition(body->position() + shootDirection * penetrateDistance);
  transform()->SetPosition(body->position());
  std::vector<engine::Collider2D*> colliders;
  gameObject()->GetComponentsInChildren(colliders, true);
  // With its colliders off, a stuck kunai is no obstacle to anything that moves past it.
  for (engine::Collider2D* c : colliders) c->SetEnabled(false);
}

void BulletBehaviour::StickInto(engine::Collider2D* surface) {
  transform()->SetParent(surface->transform(), true);
  // A surface that vanishes or reappears shakes the kunai loose.
  if (auto* appearing = surface->gameObject()->GetComponent<AppearingPhysicalObject>()) {
    stuckIn_ = appearing;
    appearing->onStateChanged.Subscribe(this, &BulletBehaviour::Detach);
  }
}

// Used by both Detach and OnDestroy. Clearing the reference makes a second call do nothing.
void BulletBehaviour::LetGoOfSurface() {
  if (AppearingPhysicalObject* appearing = stuckIn_.get())
    appearing->onStateChanged.Unsubscribe(this, &BulletBehaviour::Detach);
  stuckIn_ = nullptr;
}

void BulletBehaviour::Detach(bool /*state*/) {
  // Comes first so that further state changes of the surface cannot call Detach again while the
  // kunai falls.
  LetGoOfSurface();
  transform()->SetParent(nullptr, true);
  if (engine::Rigidbody2D* body = physicalBody.get()) {
    body->SetVelocity({});
    body->SetIsKinematic(false);
    body->SetGravityScale(1.0f);
    body->SetFreezeRotation(false);
    // The push is upward and gravity then takes over. Multiplying by mass gives heavy and light
    // kunais the same acceleration; at a 0.02 step it is 5000 * 0.02 = 100 per unit of mass.
    body->AddForce(Vec2{0, 1} * body->mass() * DETACH_FORCE * engine::Time::fixedDeltaTime());
  }
  // The colliders stay off: the loose kunai falls through everything, out of sight, and with
  // this component off nothing else would ever remove it.
  SetEnabled(false);
  engine::Destroy(gameObject(), LOOSE_LIFETIME);
}

void BulletBehaviour::OnTeleportation(Vec2 position, Vec2 direction) {
  engine::Rigidbody2D* body = physicalBody.get();
  if (!body) return;
  body->SetPosition(position);
  // An exit facing (-1, 0) turns velocity (25, 0) into (-25, 0), and the rotation becomes 180 - 90
  // = 90 degrees.
  const Vec2 v = TeleportedVelocity(body->velocity(), direction);
  body->SetVelocity(v);
  body->SetRotation(UpAlong(v));
  transform()->SetPositionAndRotation(position, UpAlong(v));
  // Stop sinks the kunai along this direction, so it has to follow the turned flight.
  shootDirection = v.Normalized();
  if (engine::ParticleSystem* trail = trailParticles.get()) {
    // Clears the old trail so that it does not linger at the entrance or stretch between the
    // portals.
    trail->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    trail->Play();
  }
}

void BulletBehaviour::SpawnDeathParticles(DeathCause cause) {
  const engine::TemplateRef* effect = destroyParticles.GetParticles(cause);
  if (!effect) return;
  if (engine::GameObject* made = effect->Instantiate(nullptr, transform()->position(), 0.0f))
    engine::Destroy(made, PARTICLES_LIFETIME);
}

void BulletBehaviour::DestroyBullet() { engine::Destroy(gameObject()); }
