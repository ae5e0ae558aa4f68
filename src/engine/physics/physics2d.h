#pragma once
// World queries: rays, circle casts and overlaps, filtered by layer mask and by whether triggers
// count. Results go into the caller's buffers; nothing is allocated per call once warmed up.
#include <limits>
#include <span>

#include "engine/physics/physics_types.h"

namespace engine::Physics2D {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool queriesStartInColliders();
void SetQueriesStartInColliders(bool on);
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool on);

// The first collider along the ray (direction need not be unit length); empty hit when none.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, int layerMask = kDefaultRaycastLayers);
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, const ContactFilter2D& filter, float distance = kInfinity);
// Every collider along the ray, nearest first, at most results.size(); returns the count.
int RaycastAll(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results, float distance = kInfinity,
               int layerMask = kDefaultRaycastLayers);
int RaycastAll(Vec2 origin, Vec2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
               float distance = kInfinity);

// A circle swept along the direction: the colliders it meets, nearest first.
RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
int CircleCastAll(Vec2 origin, float radius, Vec2 direction, std::span<RaycastHit2D> results,
                  float distance = kInfinity, int layerMask = kDefaultRaycastLayers);
int CircleCastAll(Vec2 origin, float radius, Vec2 direction, const ContactFilter2D& filter,
                  std::span<RaycastHit2D> results, float distance = kInfinity);

// Overlaps: the first collider found, or all of them (at most results.size()) with the count.
Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
int OverlapPointAll(Vec2 point, std::span<Collider2D*> results, int layerMask = kDefaultRaycastLayers);
Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kDefaultRaycastLayers);
int OverlapCircleAll(Vec2 center, float radius, std::span<Collider2D*> results, int layerMask = kDefaultRaycastLayers);
int OverlapCircleAll(Vec2 center, float radius, const ContactFilter2D& filter, std::span<Collider2D*> results);
Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask = kDefaultRaycastLayers);
int OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::span<Collider2D*> results,
                  int layerMask = kDefaultRaycastLayers);
int OverlapBoxAll(Vec2 center, Vec2 size, float angle, const ContactFilter2D& filter, std::span<Collider2D*> results);
int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter, std::span<Collider2D*> results);

}  // namespace engine::Physics2D
