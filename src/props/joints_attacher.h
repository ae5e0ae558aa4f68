#pragma once
// JointsAttacher: hangs a body from a parent body on a distance joint, anchored at the point of
// the parent's shapes nearest the body's collider. Spikes use it to pin falling limbs.
#include "engine/core/math.h"
#include "engine/object/object.h"

namespace engine {
class Collider2D;
class DistanceJoint2D;
class Rigidbody2D;
}  // namespace engine

class JointsAttacher {
 public:
  JointsAttacher(float maxJointDistance, float distanceScale, engine::Rigidbody2D* parentBody);

  // The new joint sits on the parent body's object; null without a parent body or a body.
  engine::DistanceJoint2D* AttachBody(engine::Rigidbody2D* body, engine::Collider2D* collider);
  engine::DistanceJoint2D* AttachBody(engine::Rigidbody2D* body, engine::Collider2D* collider, engine::Vec2 offset);

  float maxJointDistance = 0.0f;
  float distanceScale = 1.0f;
  engine::Ref<engine::Rigidbody2D> parentBody;
};
