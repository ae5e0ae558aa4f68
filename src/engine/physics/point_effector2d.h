#pragma once
// Pushes (positive magnitude) or pulls (negative) every dynamic body that overlaps the trigger
// colliders on this object marked usedByEffector, along the line from the source to the target.
#include <vector>

#include "engine/object/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsWorld;

enum class EffectorForceMode2D { Constant, InverseLinear, InverseSquared };
enum class EffectorSelection2D { Rigidbody, Collider };

class PointEffector2D : public Component {
 public:
  float forceMagnitude = 0.0f;
  float forceVariation = 0.0f;  // a random amount in [-v, v] added each step
  float distanceScale = 1.0f;
  EffectorForceMode2D forceMode = EffectorForceMode2D::Constant;
  EffectorSelection2D forceSource = EffectorSelection2D::Collider;
  EffectorSelection2D forceTarget = EffectorSelection2D::Rigidbody;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  bool useColliderMask = true;
  int colliderMask = kAllLayers;

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void Apply(float dt);
  PhysicsWorld* world_ = nullptr;
  std::vector<Collider2D*> areas_;  // reused each step
  std::vector<const void*> done_;
};

}  // namespace engine
