#pragma once
// Conversions between engine and Box2D types; included by the physics sources only.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/math.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace engine {

class Collider2D;

// Box2D asserts (and aborts, even in release) on values that are not numbers, and its bounding
// boxes overflow past this: every coordinate and size handed to it is checked against it first.
inline constexpr float kMaxPhysicsCoordinate = 1.0e7f;

inline bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool InReach(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxPhysicsCoordinate; }
inline bool InReach(Vec2 v) { return InReach(v.x) && InReach(v.y); }

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Sum of the change stamps from `t` up to the root: any move of it or an ancestor changes it.
inline uint32_t HierarchyStamp(const Transform* t, const Transform* stopAt = nullptr) {
  uint32_t sum = 0;
  for (; t && t != stopAt; t = t->parent()) sum += t->changeStamp() * 2654435761u + 1u;
  return sum;
}

inline int HierarchyDepth(const Transform* t) {
  int d = 0;
  for (t = t->parent(); t; t = t->parent()) ++d;
  return d;
}

}  // namespace engine
