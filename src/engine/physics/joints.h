#pragma once
// Joints, as components on the object with the body. The Box2D joint is (re)built before the next
// physics step after a change, so fields may be set right after AddComponent. A joint whose
// connected body is destroyed lets go until it is given another.
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/physics_types.h"

class b2Joint;
class b2Body;

namespace engine {

class PhysicsWorld;

class Joint2D : public Component {
 public:
  ~Joint2D() override;

  // Null: the joint holds to a fixed point of the world (connectedAnchor is then a world point).
  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // Anchor on this body, in its local frame.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);
  // Anchor on the connected body (local frame), or in the world without one.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 anchor);
  // When on, the connected anchor is placed where the anchor is as the joint is built.
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool on);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);

  Rigidbody2D* attachedRigidbody() const;
  // Force the joint applies to hold the bodies, from the last step.
  Vec2 reactionForce() const;
  float reactionTorque() const;

  // Builds the Box2D joint now if a change is pending (the physics world does it before each step).
  void Apply();
  b2Joint* joint() const { return joint_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Creates the joint between the two bodies; anchors are given in world space.
  virtual b2Joint* CreateJoint(b2Body* own, b2Body* connected, Vec2 worldAnchor, Vec2 worldConnectedAnchor) = 0;
  // False when a setting is not a number (or out of reach): the joint is then not built.
  virtual bool SaneSettings() const = 0;
  void MarkDirty();

  PhysicsWorld* world_ = nullptr;
  b2Joint* joint_ = nullptr;

 private:
  friend class PhysicsWorld;
  void DestroyJoint();

  Ref<Rigidbody2D> connectedBody_;
  bool hadConnectedBody_ = false;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConfigureConnectedAnchor_ = true;
  bool enableCollision_ = false;
  bool dirty_ = true;
};

class DistanceJoint2D : public Joint2D {
 public:
  float distance() const { return distance_; }
  void SetDistance(float distance);
  // When on, the distance is measured between the anchors as the joint is built.
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool on);
  // A rope: the bodies may come closer, never further apart.
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool on);

 protected:
  b2Joint* CreateJoint(b2Body* own, b2Body* connected, Vec2 worldAnchor, Vec2 worldConnectedAnchor) override;
  bool SaneSettings() const override;

 private:
  float distance_ = 1.0f;
  bool autoConfigureDistance_ = false;
  bool maxDistanceOnly_ = false;
};

struct JointMotor2D {
  float motorSpeed = 0.0f;  // degrees/s
  float maxMotorTorque = 10000.0f;
};

struct JointAngleLimits2D {
  float min = 0.0f;  // degrees
  float max = 0.0f;
};

// A pin: the bodies turn about a shared point. Angles are this body's rotation relative to the
// connected one, counted from when the joint was built.
class HingeJoint2D : public Joint2D {
 public:
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  const JointMotor2D& motor() const { return motor_; }
  void SetMotor(const JointMotor2D& motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  const JointAngleLimits2D& limits() const { return limits_; }
  void SetLimits(const JointAngleLimits2D& limits);

  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees/s
  float GetMotorTorque(float inverseDeltaTime) const;

 protected:
  b2Joint* CreateJoint(b2Body* own, b2Body* connected, Vec2 worldAnchor, Vec2 worldConnectedAnchor) override;
  bool SaneSettings() const override;

 private:
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  // Angles count from the pose at the first build; a rebuild for new anchors keeps it.
  bool hasReference_ = false;
  float referenceAngle_ = 0.0f;
  const b2Body* referenceBodies_[2] = {nullptr, nullptr};
};

}  // namespace engine
