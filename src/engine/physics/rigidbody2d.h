#pragma once
// A rigid body over Box2D. Its colliders are the Collider2D components on the same object and on
// children that have no body of their own. Angles are in degrees, angular speeds in degrees/s.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/object/component.h"
#include "engine/physics/physics_types.h"

class b2Body;

namespace engine {

class PhysicsWorld;

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
  }

  // Mass in kg; setting it keeps the centre of mass and scales the inertia with it.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // A body that is not simulated takes no part in the world (no contacts, no queries).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  // Fast bodies (kunais, grenades) are swept against everything to avoid tunnelling.
  bool bullet() const { return bullet_; }
  void SetBullet(bool bullet);

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees/s
  void SetAngularVelocity(float degreesPerSecond);

  // World pose of the body.
  Vec2 position() const;
  void SetPosition(Vec2 p);
  float rotation() const;  // degrees
  void SetRotation(float degrees);
  Vec2 worldCenterOfMass() const;

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves a kinematic body there during the next physics step, pushing what is in the way.
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  // Touching the given collider, or any collider when null.
  bool IsTouching(const Collider2D* other = nullptr) const;
  Vec2 GetPoint(Vec2 worldPoint) const;
  Vec2 GetRelativePoint(Vec2 localPoint) const;

  // The Box2D body (created on first need); null before the component has woken.
  b2Body* body() const { return body_; }
  b2Body* EnsureBody();
  // Re-applies the mass after the body's shapes changed (Box2D recomputes it from density).
  void ApplyMass();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void RefreshEnabled();
  void ReattachColliders();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  bool bullet_ = false;
  // Values set before the body exists.
  Vec2 pendingVelocity_;
  float pendingAngularVelocity_ = 0.0f;

  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  uint32_t poseStamp_ = 0;  // hierarchy stamp when the body and transform last agreed
  int depth_ = 0;
  std::optional<Vec2> movePosition_;
  std::optional<float> moveRotation_;
  Vec2 velocityBeforeMove_;
  float angularVelocityBeforeMove_ = 0.0f;
  bool moving_ = false;
};

}  // namespace engine
