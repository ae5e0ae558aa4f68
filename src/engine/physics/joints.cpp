/*
 * Keeps Box2D joints in step with the settings of the joint components. The shared setters store a
 * value and call MarkDirty; Apply later drops the old joint, finds the two bodies, checks the
 * numbers and has the derived class build a new one in CreateJoint. Hinge motor and limit setters
 * differ: they change a live joint in place, and SetMotor and SetLimits fall back to a rebuild
 * when a setting isn't finite. While joint_ is null the readers of force, torque, angle and speed
 * return zero.
 */
#include "engine/physics/joints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/box2d_util.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

Joint2D::~Joint2D() = default;

void Joint2D::Awake() {
  if (world_) return;
  world_ = &PhysicsWorld::Get();
  world_->Register(this);
}

void Joint2D::OnEnable() { MarkDirty(); }

void Joint2D::OnDisable() { DestroyJoint(); }

void Joint2D::OnDestroy() {
  DestroyJoint();
  if (world_) world_->Unregister(this);
  world_ = nullptr;
}

void Joint2D::MarkDirty() {
  dirty_ = true;
  if (world_) world_->MarkJointDirty(this);
}

void Joint2D::DestroyJoint() {
  if (joint_ && world_ && !world_->world()->IsLocked()) {
    world_->world()->DestroyJoint(joint_);
    joint_ = nullptr;
  }
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponent<Rigidbody2D>() : nullptr;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_.Reset(body);
  // Tells a joint meant for the ground, with null passed here, from one whose connected body was
  // destroyed later: both read as null through connectedBody_.
  hadConnectedBody_ = body != nullptr;
  MarkDirty();
}
void Joint2D::SetAnchor(Vec2 anchor) {
  anchor_ = anchor;
  MarkDirty();
}
void Joint2D::SetConnectedAnchor(Vec2 anchor) {
  connectedAnchor_ = anchor;
  MarkDirty();
}
void Joint2D::SetAutoConfigureConnectedAnchor(bool on) {
  autoConfigureConnectedAnchor_ = on;
  MarkDirty();
}
void Joint2D::SetEnableCollision(bool on) {
  enableCollision_ = on;
  MarkDirty();
}

void Joint2D::Apply() {
  if (!dirty_ || !world_ || !isActiveAndEnabled() || world_->world()->IsLocked()) return;
  // Cleared before the checks below, so a joint that fails them is not tried or reported again
  // until the next MarkDirty. The return above leaves the flag as it was, so a pending change
  // waits.
  dirty_ = false;
  DestroyJoint();
  Rigidbody2D* own = attachedRigidbody();
  if (!own) {
    Log::Warning("Joint on '{}' needs a Rigidbody2D on the same object", gameObject()->name());
    return;
  }
  b2Body* a = own->EnsureBody();
  Rigidbody2D* other = connectedBody_.get();
  // The body it was connected to is gone: the joint lets go.
  if (hadConnectedBody_ && !other) return;
  b2Body* b = other ? other->EnsureBody() : world_->groundBody();
  if (!a || !b || a == b) return;
  if (!InReach(anchor_) || (!autoConfigureConnectedAnchor_ && !InReach(connectedAnchor_)) || !SaneSettings()) {
    Log::Error("Joint on '{}' has an anchor or a setting that is not a number or out of reach; it holds nothing",
               gameObject()->name());
    return;
  }
  // Taken from the body's pose, which has no scale: anchor (1, 0) on a body at (5, 0) turned 90
  // degrees is world (5, 1). With the other body unrotated at (5, 3), the automatic connected
  // anchor is then (0, -2).
  Vec2 worldAnchor = FromB2(a->GetWorldPoint(ToB2(anchor_)));
  if (autoConfigureConnectedAnchor_) connectedAnchor_ = FromB2(b->GetLocalPoint(ToB2(worldAnchor)));
  Vec2 worldConnected = FromB2(b->GetWorldPoint(ToB2(connectedAnchor_)));
  // Two values in reach can add up to one that isn't: a body at 9e6 with an anchor of 2e6 lands at
  // 1.1e7.
  if (!InReach(worldAnchor) || !InReach(worldConnected)) {
    Log::Error("Joint on '{}' has an anchor out of reach; it holds nothing", gameObject()->name());
    return;
  }
  joint_ = CreateJoint(a, b, worldAnchor, worldConnected);
  if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

Vec2 Joint2D::reactionForce() const {
  if (!joint_ || !world_) return {};
  // Box2D keeps impulses per step, so it needs the inverse step: at 0.02 s the factor is 50, and
  // an impulse of 0.4 reads as a force of 20.
  return FromB2(joint_->GetReactionForce(1.0f / world_->lastDt_));
}

float Joint2D::reactionTorque() const {
  if (!joint_ || !world_) return 0.0f;
  return joint_->GetReactionTorque(1.0f / world_->lastDt_);
}

// ---- DistanceJoint2D

void DistanceJoint2D::SetDistance(float distance) {
  distance_ = distance;
  MarkDirty();
}
void DistanceJoint2D::SetAutoConfigureDistance(bool on) {
  autoConfigureDistance_ = on;
  MarkDirty();
}
void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
  maxDistanceOnly_ = on;
  MarkDirty();
}

bool DistanceJoint2D::SaneSettings() const { return autoConfigureDistance_ || InReach(distance_); }

b2Joint* DistanceJoint2D::CreateJoint(b2Body* own, b2Body* connected, Vec2 worldAnchor, Vec2 worldConnectedAnchor) {
  if (autoConfigureDistance_) distance_ = Vec2::Distance(worldAnchor, worldConnectedAnchor);
  // Keeps the length above zero when the anchors coincide or the distance is negative.
  float length = std::max(distance_, b2_linearSlop);
  b2DistanceJointDef def;
  def.bodyA = own;
  def.bodyB = connected;
  def.localAnchorA = own->GetLocalPoint(ToB2(worldAnchor));
  def.localAnchorB = connected->GetLocalPoint(ToB2(worldConnectedAnchor));
  def.length = length;
  // No spring: a rigid rod, or a rope that only stops the bodies drifting apart.
  def.minLength = maxDistanceOnly_ ? b2_linearSlop : length;
  // For distance 3 a rod has both limits at 3, while a rope runs from b2_linearSlop to 3.
  def.maxLength = length;
  def.stiffness = 0.0f;
  def.damping = 0.0f;
  def.collideConnected = enableCollision();
  return world_->world()->CreateJoint(&def);
}

// ---- HingeJoint2D

namespace {
// The cast is unchecked; it holds because HingeJoint2D::CreateJoint makes nothing but revolute
// joints.
b2RevoluteJoint* Revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

void HingeJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) Revolute(joint_)->EnableMotor(on);
}

void HingeJoint2D::SetMotor(const JointMotor2D& motor) {
  motor_ = motor;
  if (!joint_) return;
  if (!SaneSettings()) {
    MarkDirty();  // rebuilt next step, where the bad setting is reported
    return;
  }
  Revolute(joint_)->SetMotorSpeed(motor.motorSpeed * kDeg2Rad);
  Revolute(joint_)->SetMaxMotorTorque(std::max(motor.maxMotorTorque, 0.0f));
  joint_->GetBodyA()->SetAwake(true);
  joint_->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  if (joint_) Revolute(joint_)->EnableLimit(on);
}

void HingeJoint2D::SetLimits(const JointAngleLimits2D& limits) {
  limits_ = limits;
  // Looks at the motor values too, so a motor setting that isn't finite also sends new limits
  // through a rebuild.
  if (!SaneSettings()) {
    MarkDirty();
    return;
  }
  // Box2D wants the lower limit no greater than the upper, so limits given as 30 and -10 are
  // applied as -10 to 30.
  if (joint_)
    Revolute(joint_)->SetLimits(std::min(limits.min, limits.max) * kDeg2Rad,
                                std::max(limits.min, limits.max) * kDeg2Rad);
}

float HingeJoint2D::jointAngle() const { return joint_ ? Revolute(joint_)->GetJointAngle() * kRad2Deg : 0.0f; }
float HingeJoint2D::jointSpeed() const { return joint_ ? Revolute(joint_)->GetJointSpeed() * kRad2Deg : 0.0f; }
float HingeJoint2D::GetMotorTorque(float inverseDeltaTime) const {
  return joint_ ? Revolute(joint_)->GetMotorTorque(inverseDeltaTime) : 0.0f;
}

bool HingeJoint2D::SaneSettings() const {
  return std::isfinite(motor_.motorSpeed) && std::isfinite(motor_.maxMotorTorque) && std::isfinite(limits_.min) &&
         std::isfinite(limits_.max);
}

b2Joint* HingeJoint2D::CreateJoint(b2Body* own, b2Body* connected, Vec2 worldAnchor, Vec2 worldConnectedAnchor) {
  b2RevoluteJointDef def;
  // Body A is the connected one, so the angle is this body's turn relative to it.
  def.bodyA = connected;
  def.bodyB = own;
  def.localAnchorA = connected->GetLocalPoint(ToB2(worldConnectedAnchor));
  def.localAnchorB = own->GetLocalPoint(ToB2(worldAnchor));
  // Measured once for a pair of bodies and reused by later rebuilds, so the limits stay relative
  // to the first pose: if the body has turned 20 degrees by the time of a rebuild, jointAngle
  // still reads 20 rather than 0.
  if (!hasReference_ || referenceBodies_[0] != own || referenceBodies_[1] != connected) {
    referenceAngle_ = own->GetAngle() - connected->GetAngle();
    referenceBodies_[0] = own;
    referenceBodies_[1] = connected;
    hasReference_ = true;
  }
  def.referenceAngle = referenceAngle_;
  def.enableLimit = useLimits_;
  def.lowerAngle = std::min(limits_.min, limits_.max) * kDeg2Rad;
  def.upperAngle = std::max(limits_.min, limits_.max) * kDeg2Rad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDeg2Rad;
  def.maxMotorTorque = std::max(motor_.maxMotorTorque, 0.0f);
  def.collideConnected = enableCollision();
  return world_->world()->CreateJoint(&def);
}

}  // namespace engine
