/*
 * Builds a distance joint on the parent's object in two steps: a search over pairs of shapes finds
 * the anchor point, then AttachBody sets up the joint by hand. The overload without an offset
 * passes a zero one. The anchor comes from the nearest surface point, while the joint's length
 * comes from the distance between the two bodies' positions, so the two are independent.
 */
#include "props/joints_attacher.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <limits>

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody2d.h"

namespace {

// The world point of the parent body's shapes nearest the collider's shapes. Falls back to the
// parent's position when either side has no shapes yet.
engine::Vec2 NearestPointOnBody(engine::Rigidbody2D* parent, engine::Collider2D* collider) {
  b2Body* parentBody = parent->body();
  engine::Vec2 best = parent->position();
  if (!parentBody || !collider) return best;
  float bestDistance = std::numeric_limits<float>::max();
  for (b2Fixture* own = parentBody->GetFixtureList(); own; own = own->GetNext()) {
    // A shape can have several children (a chain has one for each edge), so each child pair is
    // measured.
    for (int ownChild = 0; ownChild < own->GetShape()->GetChildCount(); ++ownChild) {
      for (b2Fixture* other : collider->fixtures()) {
        for (int otherChild = 0; otherChild < other->GetShape()->GetChildCount(); ++otherChild) {
          b2DistanceInput input;
          input.proxyA.Set(own->GetShape(), ownChild);
          input.proxyB.Set(other->GetShape(), otherChild);
          input.transformA = parentBody->GetTransform();
          input.transformB = other->GetBody()->GetTransform();
          // Counts the shapes' radii: a circle is measured to its rim, not its centre.
          input.useRadii = true;
          b2SimplexCache cache;
          // b2Distance reads the cache as a starting guess; a zero count says there is none.
          cache.count = 0;
          b2DistanceOutput output;
          b2Distance(&output, &cache, &input);
          // Strictly less, so the first of several equally near pairs keeps the anchor.
          if (output.distance < bestDistance) {
            bestDistance = output.distance;
            best = engine::Vec2{output.pointA.x, output.pointA.y};
          }
        }
      }
    }
  }
  return best;
}

}  // namespace

JointsAttacher::JointsAttacher(float maxDistance, float scale, engine::Rigidbody2D* parent)
    : maxJointDistance(maxDistance), distanceScale(scale), parentBody(parent) {}

engine::DistanceJoint2D* JointsAttacher::AttachBody(engine::Rigidbody2D* body, engine::Collider2D* collider) {
  return AttachBody(body, collider, engine::Vec2{});
}

engine::DistanceJoint2D* JointsAttacher::AttachBody(engine::Rigidbody2D* body, engine::Collider2D* collider,
                                                    engine::Vec2 offset) {
  engine::Rigidbody2D* parent = parentBody.get();
  if (!parent || !body) return nullptr;
  engine::GameObject* parentObject = parent->gameObject();
  const engine::Vec2 nearest = NearestPointOnBody(parent, collider);
  // The offset is added after the conversion, so it is measured in the anchor's frame, not the
  // world's.
  const engine::Vec2 anchor = offset + parent->GetPoint(nearest);
  // Positions 3 apart with a scale of 0.5 give 1.5, which a maxJointDistance of 1 cuts to 1.
  const float distance =
      std::min(engine::Vec2::Distance(parent->position(), body->position()) * distanceScale, maxJointDistance);

  auto* joint = parentObject->AddComponent<engine::DistanceJoint2D>();
  joint->SetAutoConfigureDistance(false);
  // The limb hangs by its own origin: an automatic connected anchor would sit off the limb.
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedAnchor(engine::Vec2{});
  joint->SetAnchor(anchor);
  joint->SetDistance(distance);
  joint->SetConnectedBody(body);
  return joint;
}
