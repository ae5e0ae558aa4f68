#pragma once
// Plain records shared by the physics components and queries.
#include "engine/core/math.h"
#include "engine/physics/layers.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// Surface response of a collider: friction and bounciness (restitution), both 0..1 usually.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
};

// An axis-aligned box in world units.
struct Bounds {
  Vec2 center;
  Vec2 extents;  // half the size
  Vec2 min() const { return center - extents; }
  Vec2 max() const { return center + extents; }
  Vec2 size() const { return extents * 2.0f; }
  bool Contains(Vec2 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
  bool Intersects(const Bounds& o) const {
    return std::fabs(center.x - o.center.x) <= extents.x + o.extents.x &&
           std::fabs(center.y - o.center.y) <= extents.y + o.extents.y;
  }
};

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;  // points from the other collider towards the receiving one
  float separation = 0.0f;
};

// A contact as one side sees it. As in the engine our levels were designed with, `collider` and
// `rigidbody` are the *other* side, `otherCollider` and `otherRigidbody` the receiver's own.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  GameObject* gameObject = nullptr;  // the other side's object
  ContactPoint2D contacts[2];
  int contactCount = 0;
  // Velocity of the other body minus the receiver's, taken at first touch before the solver
  // separated them.
  Vec2 relativeVelocity;

  const ContactPoint2D& GetContact(int i) const { return contacts[i]; }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0.0f;
  float fraction = 0.0f;  // of the cast's length
  explicit operator bool() const { return collider != nullptr; }
};

enum class QueryTriggers { UseGlobal, Ignore, Collide };

// What a query may return.
struct ContactFilter2D {
  int layerMask = kAllLayers;
  QueryTriggers triggers = QueryTriggers::UseGlobal;
};

}  // namespace engine
