/*
 * Pushes or pulls the dynamic bodies touching the effector's areas, once per fixed step.
 * PhysicsWorld calls Apply after syncing transforms and before the solver, so the forces count in
 * that same step. The contacts are those Box2D already knows, so a body entering an area during a
 * step is first pushed in the next.
 */
#include "engine/physics/point_effector2d.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/box2d_util.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {
// Closer than this the inverse modes would fling bodies with no bound.
constexpr float kMinDistance = 0.05f;
}  // namespace

void PointEffector2D::Awake() {
  if (world_) return;
  world_ = &PhysicsWorld::Get();
  world_->Register(this);
}

// The pointer is null if Awake never ran or if the world was destroyed first and cleared it.
void PointEffector2D::OnDestroy() {
  if (world_) world_->Unregister(this);
  world_ = nullptr;
}

void PointEffector2D::Apply(float dt) {
  if (!isActiveAndEnabled()) return;
  std::vector<Collider2D*>& areas = areas_;
  areas.clear();
  gameObject()->GetComponents(areas);
  // Each body or collider is pushed once per step even if several areas overlap it.
  std::vector<const void*>& done = done_;
  done.clear();
  for (Collider2D* area : areas) {
    if (!area->usedByEffector() || !area->isActiveAndEnabled()) continue;
    b2Body* areaBody = area->body_;
    if (!areaBody) continue;
    Rigidbody2D* areaRb = area->attachedRigidbody();
    Vec2 source = forceSource == EffectorSelection2D::Rigidbody && areaRb
                      ? areaRb->worldCenterOfMass()
                      : area->transform()->TransformPoint(area->offset());
    // This list covers the whole body, which may carry other colliders, so contacts without a
    // fixture of this area are skipped below.
    for (b2ContactEdge* ce = areaBody->GetContactList(); ce; ce = ce->next) {
      b2Contact* contact = ce->contact;
      if (!contact->IsTouching()) continue;
      b2Fixture* fa = contact->GetFixtureA();
      b2Fixture* fb = contact->GetFixtureB();
      b2Fixture* mine = ColliderOf(fa) == area ? fa : (ColliderOf(fb) == area ? fb : nullptr);
      if (!mine) continue;
      b2Fixture* theirs = mine == fa ? fb : fa;
      Collider2D* other = ColliderOf(theirs);
      b2Body* body = theirs->GetBody();
      if (!other || body->GetType() != b2_dynamicBody) continue;
      if (useColliderMask && !LayerMask(colliderMask).Contains(other->gameObject()->layer())) continue;
      // With Rigidbody as target, a body with three colliders is pushed once; with Collider, three
      // times. The mask is tested first, so an excluded collider does not use up its body's turn.
      const void* key = forceTarget == EffectorSelection2D::Rigidbody ? static_cast<const void*>(body) : other;
      if (std::find(done.begin(), done.end(), key) != done.end()) continue;
      done.push_back(key);

      Vec2 target = forceTarget == EffectorSelection2D::Rigidbody ? FromB2(body->GetWorldCenter())
                                                                  : other->transform()->TransformPoint(other->offset());
      Vec2 delta = target - source;
      // The floor applies after scaling. At 0.01 units and scale 1 the distance counts as 0.05, so
      // a magnitude of 10 becomes 200 in InverseLinear mode.
      float distance = std::max(delta.Length() * distanceScale, kMinDistance);
      float magnitude = forceMagnitude;
      if (forceVariation != 0.0f) magnitude += Random::Range(-forceVariation, forceVariation);
      if (forceMode == EffectorForceMode2D::InverseLinear) magnitude /= distance;
      if (forceMode == EffectorForceMode2D::InverseSquared) magnitude /= distance * distance;
      // The direction runs from source to target, so a positive magnitude repels and a negative
      // one attracts.
      Vec2 force = delta.Normalized() * magnitude;
      if (forceTarget == EffectorSelection2D::Rigidbody) {
        body->ApplyForceToCenter(ToB2(force), true);
      } else {
        body->ApplyForce(ToB2(force), ToB2(target), true);
      }
      // Dividing by 1 + dt * drag slows without ever reversing: dt 0.02 and drag 5 keep 1 / 1.1,
      // about 91%.
      if (drag > 0.0f) body->SetLinearVelocity((1.0f / (1.0f + dt * drag)) * body->GetLinearVelocity());
      if (angularDrag > 0.0f) body->SetAngularVelocity(body->GetAngularVelocity() / (1.0f + dt * angularDrag));
    }
  }
}

}  // namespace engine
