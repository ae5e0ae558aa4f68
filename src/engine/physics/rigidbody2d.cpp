/*
 * Mirrors a component's settings into a Box2D body. Most setters store the value first and pass it
 * on if a body exists; EnsureBody builds the body from the stored values, so settings made earlier
 * are not lost. Changes that Box2D forbids during a step are skipped on the body while the world
 * is locked. After the shapes, type or rotation lock change, ApplyMass has to run again, and
 * changes that end contacts are followed by FlushRemovalEvents. Pose setters write both body and
 * transform, then renew poseStamp_.
 */
#include "engine/physics/rigidbody2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/box2d_util.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

b2BodyType BodyTypeToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  // Reached only by a value outside the enum.
  return b2_dynamicBody;
}

// A value that is not a number would spread through the whole solver: refuse it here.
bool Reject(const Rigidbody2D& rb, const char* what, bool finite) {
  // True tells the caller to return at once, which leaves the previous value in force.
  if (!finite)
    Log::Error("Rigidbody2D on '{}': {} is not a number (or out of reach) and is ignored", rb.gameObject()->name(),
               what);
  return !finite;
}

// Box2D asserts on changes while it steps; handlers never run then, but be safe.
bool Locked(b2Body* body) { return body && body->GetWorld()->IsLocked(); }

}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Awake() { EnsureBody(); }

// Returns the existing body or builds one. The result is null while the object is being destroyed,
// the world is locked or the pose is unusable, so callers must test it. Registration comes before
// the last two checks: a component without a body can still be known to the world, and OnDestroy
// unregisters it.
b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  if (!gameObject() || IsBeingDestroyed()) return nullptr;
  if (!world_) {
    world_ = &PhysicsWorld::Get();
    world_->Register(this);
  }
  if (world_->world()->IsLocked()) return nullptr;
  const Transform* t = transform();
  if (!InReach(t->position()) || !std::isfinite(t->rotation())) {
    Log::Error(
        "Rigidbody2D on '{}': its object is placed at a position that is not a number or out of reach; "
        "it gets no body until it is moved back",
        gameObject()->name());
    return nullptr;
  }
  b2BodyDef def;
  def.type = BodyTypeToB2(bodyType_);
  def.position = engine::ToB2(t->position());
  def.angle = t->rotation() * kDeg2Rad;
  def.linearVelocity = engine::ToB2(pendingVelocity_);
  def.angularVelocity = pendingAngularVelocity_ * kDeg2Rad;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.bullet = bullet_;
  // Under an inactive object the body starts disabled, and OnEnable switches it on later.
  def.enabled = simulated_ && isActiveAndEnabled();
  // A raw pointer back to this component, valid only as long as the component lives.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->world()->CreateBody(&def);
  // The pose was just copied from the transform, so the two agree as of this stamp.
  poseStamp_ = HierarchyStamp(t);
  world_->depthOrderStale_ = true;
  // Colliders come first: ApplyMass scales the inertia that Box2D derives from the attached
  // shapes.
  ReattachColliders();
  ApplyMass();
  return body_;
}

void Rigidbody2D::ReattachColliders() {
  // Colliders below that now belong to this body leave their old body (or their own static one).
  std::vector<Collider2D*> colliders;
  gameObject()->GetComponentsInChildren(colliders, true);
  for (Collider2D* c : colliders) {
    // Skips colliders already bound here and those that answer to another body.
    if (c->rigidbody_ == this || c->attachedRigidbody() != this) continue;
    // Nothing to tear down for a collider that has no fixtures and no body yet.
    if (c->fixtures_.empty() && !c->ownStaticBody_ && !c->rigidbody_) {
      c->CreateFixtures();
      continue;
    }
    c->DestroyFixtures(false);
    c->CreateFixtures();
  }
}

void Rigidbody2D::OnEnable() {
  // Awake may have left no body, for instance with the object out of reach, so enabling tries
  // again.
  if (!EnsureBody() || Locked(body_)) return;
  body_->SetEnabled(simulated_);
}

void Rigidbody2D::OnDisable() {
  if (!body_ || Locked(body_)) return;
  // Disabling a body ends its contacts, hence the flush right after.
  body_->SetEnabled(false);
  world_->FlushRemovalEvents();
}

void Rigidbody2D::OnDestroy() {
  // Without a world the component was never registered, and there is nothing to undo.
  if (!world_) return;
  if (body_ && !Locked(body_)) {
    std::vector<Collider2D*> mine;
    gameObject()->GetComponentsInChildren(mine, true);
    // Destroying the body takes its fixtures and joints with it (the world is told of each).
    world_->world()->DestroyBody(body_);
    body_ = nullptr;
    world_->FlushRemovalEvents();
    // Colliders that stay go to the next body up, or get a static body of their own.
    for (Collider2D* c : mine) {
      if (c->rigidbody_ != this) continue;
      // DestroyBody has already freed these fixtures, so the pointers are only forgotten;
      // destroying them again would touch freed memory.
      c->fixtures_.clear();
      c->body_ = nullptr;
      c->rigidbody_ = nullptr;
      if (!c->IsBeingDestroyed()) c->CreateFixtures();
    }
  }
  world_->Unregister(this);
  world_ = nullptr;
}

// Makes the body weigh mass_ whatever the densities of its shapes say. The reset supplies the
// centre and inertia belonging to those shapes, and the mass is then replaced. Only dynamic bodies
// have a mass in Box2D.
void Rigidbody2D::ApplyMass() {
  if (!body_ || Locked(body_) || bodyType_ != RigidbodyType2D::Dynamic) return;
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  if (md.mass > 0.0f) {
    // Inertia about the origin scales with the mass when the centre stays put.
    md.I *= mass_ / md.mass;
  } else {
    // No shape gives mass, so there is no ratio to scale by. With zero inertia, torque does not
    // turn the body.
    md.center.SetZero();
    md.I = 0.0f;
  }
  md.mass = mass_;
  body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (!body_ || Locked(body_)) return;
  body_->SetType(BodyTypeToB2(type));  // drops the body's contacts; new ones form next step
  ApplyMass();
  world_->FlushRemovalEvents();
}

void Rigidbody2D::SetMass(float mass) {
  if (Reject(*this, "mass", std::isfinite(mass))) return;
  if (!(mass > 0.0f)) {
    Log::Warning("Rigidbody2D on '{}': mass {} is not positive; using 0.0001", gameObject()->name(), mass);
    // Box2D would turn a mass of zero into 1 kg, so a tiny positive one is used.
    mass = 0.0001f;
  }
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (Reject(*this, "gravity scale", std::isfinite(scale))) return;
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

// Box2D refuses negative damping.
void Rigidbody2D::SetDrag(float drag) {
  if (Reject(*this, "drag", std::isfinite(drag))) return;
  drag = std::max(drag, 0.0f);
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  if (Reject(*this, "angular drag", std::isfinite(drag))) return;
  drag = std::max(drag, 0.0f);
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_ || Locked(body_)) return;
  body_->SetFixedRotation(freeze);  // resets the mass data
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  if (!body_ || Locked(body_)) return;
  // Being simulated is not enough: the component must be active and enabled too.
  body_->SetEnabled(simulated && isActiveAndEnabled());
  if (!simulated) world_->FlushRemovalEvents();
}

void Rigidbody2D::SetBullet(bool bullet) {
  bullet_ = bullet;
  if (body_) body_->SetBullet(bullet);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (Reject(*this, "velocity", Finite(v))) return;
  // Holds the last value set, not the live speed; a body created later starts with it.
  pendingVelocity_ = v;
  if (body_) body_->SetLinearVelocity(engine::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (Reject(*this, "angular velocity", std::isfinite(degreesPerSecond))) return;
  pendingAngularVelocity_ = degreesPerSecond;
  // Box2D works in radians: 90 degrees/s is passed on as about 1.571.
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

Vec2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform()->position(); }

// Teleports: the body jumps to p without sweeping the space between. It is woken so that it reacts
// to its new surroundings. Without a body only the transform moves, and EnsureBody reads the pose
// from there.
void Rigidbody2D::SetPosition(Vec2 p) {
  if (Reject(*this, "position", InReach(p))) return;
  if (body_ && !Locked(body_)) {
    body_->SetTransform(engine::ToB2(p), body_->GetAngle());
    body_->SetAwake(true);
  }
  transform()->SetPosition(p);
  // Taken after the transform is written, so that this write doesn't pass for a move made
  // elsewhere.
  poseStamp_ = HierarchyStamp(transform());
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform()->rotation(); }

void Rigidbody2D::SetRotation(float degrees) {
  if (Reject(*this, "rotation", std::isfinite(degrees))) return;
  if (body_ && !Locked(body_)) {
    body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
    body_->SetAwake(true);
  }
  transform()->SetRotation(degrees);
  poseStamp_ = HierarchyStamp(transform());
}

Vec2 Rigidbody2D::worldCenterOfMass() const { return body_ ? FromB2(body_->GetWorldCenter()) : position(); }

// Without a body the force is dropped, not kept for later as a velocity is. An impulse changes the
// velocity at once, while a force acts over the next step: on 2 kg, an impulse of 10 adds 5 m/s,
// but a force of 10 during a 0.02 s step adds 0.1 m/s. The `true` wakes a sleeping body.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_ || Reject(*this, "force", Finite(force))) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
  } else {
    body_->ApplyForceToCenter(engine::ToB2(force), true);
  }
}

// A push whose line misses the centre of mass also spins the body.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_ || Reject(*this, "force", Finite(force) && Finite(worldPoint))) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulse(engine::ToB2(force), engine::ToB2(worldPoint), true);
  } else {
    body_->ApplyForce(engine::ToB2(force), engine::ToB2(worldPoint), true);
  }
}

// Torque goes to Box2D unconverted, although angles in this class are in degrees.
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_ || Reject(*this, "torque", std::isfinite(torque))) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
}

// Only stores the target, so a second call before the step replaces the first.
void Rigidbody2D::MovePosition(Vec2 p) {
  if (Reject(*this, "move target", InReach(p))) return;
  movePosition_ = p;
  WakeUp();
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (Reject(*this, "move rotation", std::isfinite(degrees))) return;
  moveRotation_ = degrees;
  WakeUp();
}

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

// A component without a body counts as asleep.
bool Rigidbody2D::IsSleeping() const { return !body_ || !body_->IsAwake(); }

bool Rigidbody2D::IsTouching(const Collider2D* other) const {
  if (!body_) return false;
  for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    // Box2D keeps a contact as soon as bounding boxes overlap, so real touching must be checked.
    if (!ce->contact->IsTouching()) continue;
    if (!other) return true;
    // The other collider can be on either side of the contact.
    if (ColliderOf(ce->contact->GetFixtureA()) == other || ColliderOf(ce->contact->GetFixtureB()) == other) return true;
  }
  return false;
}

// Goes from world to local space; GetRelativePoint is the way back. A Box2D body has no scale, so
// with a body the result ignores the object's scale.
Vec2 Rigidbody2D::GetPoint(Vec2 worldPoint) const {
  return body_ ? FromB2(body_->GetLocalPoint(engine::ToB2(worldPoint)))
               : transform()->InverseTransformPoint(worldPoint);
}

Vec2 Rigidbody2D::GetRelativePoint(Vec2 localPoint) const {
  return body_ ? FromB2(body_->GetWorldPoint(engine::ToB2(localPoint))) : transform()->TransformPoint(localPoint);
}

}  // namespace engine
