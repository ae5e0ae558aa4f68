/*
 * Answers ray, circle-cast and overlap queries against the current Box2D world. Candidate fixtures
 * come from Box2D's ray cast or box query, pass the trigger and layer filter, and are then folded
 * into their colliders, so a collider with several shapes fills one result. Cast hits gather in a
 * shared scratch vector and are sorted before being cut to the caller's span, while overlaps go
 * straight into the span in the order found. That vector is static and unlocked, so casts must
 * stay on one thread.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <vector>

#include "engine/physics/box2d_util.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::Physics2D {
namespace {

// Far beyond any level; keeps Box2D's ray maths in a sane range for "unlimited" casts.
constexpr float kMaxCastDistance = 10000.0f;

PhysicsWorld& World() { return PhysicsWorld::Get(); }

// Fixtures without a collider are turned away here, which is what lets MakeHit use its collider
// without a null check. The trigger setting matters for sensors only; solid fixtures go straight
// to the layer test.
bool Accepts(b2Fixture* f, const ContactFilter2D& filter) {
  Collider2D* c = ColliderOf(f);
  if (!c) return false;
  if (f->IsSensor()) {
    bool triggers = filter.triggers == QueryTriggers::UseGlobal ? World().queriesHitTriggers
                                                                : filter.triggers == QueryTriggers::Collide;
    if (!triggers) return false;
  }
  return LayerMask(filter.layerMask).Contains(c->gameObject()->layer());
}

ContactFilter2D MaskFilter(int layerMask) { return {layerMask, QueryTriggers::UseGlobal}; }

// Hits kept per collider (the nearest), reused between calls.
std::vector<RaycastHit2D>& HitScratch() {
  // Clearing keeps the capacity, so later casts reuse the memory. The next call empties what this
  // one returned, so hits must be copied out first.
  static std::vector<RaycastHit2D> hits;
  hits.clear();
  return hits;
}

// The list holds at most one hit per collider, so the search can stop at the first match. If a
// collider is hit at 0.6 and then at 0.3, its entry becomes 0.3; on a tie the earlier hit stays.
void KeepNearest(std::vector<RaycastHit2D>& hits, const RaycastHit2D& hit) {
  for (auto& h : hits) {
    if (h.collider != hit.collider) continue;
    if (hit.fraction < h.fraction) h = hit;
    return;
  }
  hits.push_back(hit);
}

// Sorting comes before the cut, so a short span receives the nearest hits. Equal fractions, common
// among hits at the start, are ordered by collider id to keep the result repeatable.
int CopySorted(std::vector<RaycastHit2D>& hits, std::span<RaycastHit2D> out) {
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->id() < b.collider->id();
  });
  size_t n = std::min(hits.size(), out.size());
  std::copy_n(hits.begin(), n, out.begin());
  return static_cast<int>(n);
}

// The fixture must have passed Accepts. `length` is the clipped cast length: a fraction of 0.25 on
// an unlimited cast gives a distance of 2500.
RaycastHit2D MakeHit(b2Fixture* f, Vec2 point, Vec2 normal, float fraction, float length) {
  RaycastHit2D h;
  h.collider = ColliderOf(f);
  h.rigidbody = h.collider->attachedRigidbody();
  h.point = point;
  h.normal = normal;
  h.fraction = fraction;
  h.distance = fraction * length;
  return h;
}

// Calls `visit(fixture)` for every fixture whose box overlaps `box`, once per fixture.
template <class F>
void ForEachCandidate(const b2AABB& box, F&& visit) {
  // Overlapping boxes do not mean touching shapes, so visitors make the exact test themselves. A
  // visitor returns true to go on and false to end the query.
  struct Query : b2QueryCallback {
    F* visit;
    const b2Fixture* last = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      if (f == last) return true;  // a chain reports each of its children
      last = f;
      return (*visit)(f);
    }
  } q;
  q.visit = &visit;
  World().world()->QueryAABB(&q, box);
}

struct Ray {
  Vec2 origin, dir;
  float length = 0.0f;
  bool valid = false;
};

// An infinite distance becomes 10000. A direction that normalizes to zero, or a negative or NaN
// distance, leaves the ray invalid; a distance of exactly 0 stays valid and can still find
// colliders around the start.
Ray MakeRay(Vec2 origin, Vec2 direction, float distance) {
  Ray r;
  r.origin = origin;
  r.dir = direction.Normalized();
  r.length = std::min(distance, kMaxCastDistance);
  r.valid = r.dir.SqrLength() > 0.0f && r.length >= 0.0f;
  return r;
}

// Colliders that contain the ray's start, as hits at distance 0.
template <class F>
void StartInside(const Ray& ray, const ContactFilter2D& filter, F&& add) {
  // Box2D's ray cast does not report a solid shape that the ray starts inside, so this pass
  // supplies those hits. No surface is crossed, so the normal simply points back along the ray.
  // The value returned by `add` decides whether the search goes on.
  if (!World().queriesStartInColliders) return;
  b2AABB box;
  box.lowerBound = ToB2(ray.origin) - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = ToB2(ray.origin) + b2Vec2(b2_linearSlop, b2_linearSlop);
  ForEachCandidate(box, [&](b2Fixture* f) {
    if (Accepts(f, filter) && f->TestPoint(ToB2(ray.origin)))
      return add(MakeHit(f, ray.origin, -ray.dir, 0.0f, ray.length));
    return true;
  });
}

void CastRay(const Ray& ray, const ContactFilter2D& filter, bool nearestOnly, std::vector<RaycastHit2D>& hits) {
  struct Callback : b2RayCastCallback {
    const ContactFilter2D* filter;
    std::vector<RaycastHit2D>* hits;
    const Ray* ray;
    bool nearestOnly;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      if (!Accepts(f, *filter)) return -1.0f;  // ignore and go on
      KeepNearest(*hits, MakeHit(f, FromB2(point), FromB2(normal), fraction, ray->length));
      // Box2D reads the returned value as the new ray length: a fraction shortens the ray so that
      // farther fixtures drop out, and 1 leaves it whole.
      return nearestOnly ? fraction : 1.0f;  // clip to the nearest, or collect all
    }
  } cb;
  cb.filter = &filter;
  cb.hits = &hits;
  cb.ray = &ray;
  cb.nearestOnly = nearestOnly;
  // Box2D asserts on a ray of no length, so only StartInside serves that case.
  if (ray.length <= 0.0f) return;
  World().world()->RayCast(&cb, ToB2(ray.origin), ToB2(ray.origin + ray.dir * ray.length));
}

}  // namespace

bool queriesStartInColliders() { return World().queriesStartInColliders; }
void SetQueriesStartInColliders(bool on) { World().queriesStartInColliders = on; }
bool queriesHitTriggers() { return World().queriesHitTriggers; }
void SetQueriesHitTriggers(bool on) { World().queriesHitTriggers = on; }

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return Raycast(origin, direction, MaskFilter(layerMask), distance);
}

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, const ContactFilter2D& filter, float distance) {
  Ray ray = MakeRay(origin, direction, distance);
  if (!ray.valid) return {};
  RaycastHit2D inside;
  StartInside(ray, filter, [&](const RaycastHit2D& h) {
    inside = h;
    // Stops at the first containing collider. If several contain the start, the query order
    // decides which one is returned.
    return false;
  });
  if (inside) return inside;
  auto& hits = HitScratch();
  CastRay(ray, filter, true, hits);
  // Fixtures are not reported in order of distance. A hit at 0.7 may be stored before one at 0.4
  // clips the ray, so the smallest still has to be picked.
  RaycastHit2D best;
  for (const auto& h : hits)
    if (!best || h.fraction < best.fraction) best = h;
  return best;
}

int RaycastAll(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results, float distance, int layerMask) {
  return RaycastAll(origin, direction, MaskFilter(layerMask), results, distance);
}

int RaycastAll(Vec2 origin, Vec2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
               float distance) {
  Ray ray = MakeRay(origin, direction, distance);
  if (!ray.valid || results.empty()) return 0;
  auto& hits = HitScratch();
  StartInside(ray, filter, [&](const RaycastHit2D& h) {
    KeepNearest(hits, h);
    return true;
  });
  CastRay(ray, filter, false, hits);
  return CopySorted(hits, results);
}

RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask) {
  RaycastHit2D hit;
  // One slot is enough for the nearest hit because the hits are sorted before they are copied;
  // with no hit the empty value is returned.
  CircleCastAll(origin, radius, direction, MaskFilter(layerMask), {&hit, 1}, distance);
  return hit;
}

int CircleCastAll(Vec2 origin, float radius, Vec2 direction, std::span<RaycastHit2D> results, float distance,
                  int layerMask) {
  return CircleCastAll(origin, radius, direction, MaskFilter(layerMask), results, distance);
}

// Gathers candidates from a box around the whole sweep, then tests each child shape twice: for
// overlap at the start, then along the path. A circle of radius 0.5 going from (0, 0) to (10, 0)
// searches from (-0.5, -0.5) to (10.5, 0.5).
int CircleCastAll(Vec2 origin, float radius, Vec2 direction, const ContactFilter2D& filter,
                  std::span<RaycastHit2D> results, float distance) {
  Ray ray = MakeRay(origin, direction, distance);
  // Written as a negated comparison so that a NaN radius is refused too.
  if (!ray.valid || results.empty() || !(radius > 0.0f)) return 0;
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform start(ToB2(ray.origin), b2Rot(0.0f));
  Vec2 end = ray.origin + ray.dir * ray.length;
  b2AABB box;
  box.lowerBound = b2Vec2(std::min(ray.origin.x, end.x) - radius, std::min(ray.origin.y, end.y) - radius);
  box.upperBound = b2Vec2(std::max(ray.origin.x, end.x) + radius, std::max(ray.origin.y, end.y) + radius);
  auto& hits = HitScratch();
  const bool startInside = World().queriesStartInColliders;
  ForEachCandidate(box, [&](b2Fixture* f) {
    if (!Accepts(f, filter)) return true;
    const b2Shape* shape = f->GetShape();
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      b2DistanceInput din;
      din.proxyA.Set(&circle, 0);
      din.proxyB.Set(shape, child);
      din.transformA = start;
      din.transformB = xf;
      din.useRadii = true;
      b2SimplexCache cache;
      cache.count = 0;
      b2DistanceOutput dout;
      b2Distance(&dout, &cache, &din);
      // A child already touching the circle is never swept. With queriesStartInColliders off it is
      // skipped, though other children of the same collider can still be hit.
      if (dout.distance <= 0.0f) {
        // Overlapping at the start.
        if (startInside) KeepNearest(hits, MakeHit(f, FromB2(dout.pointB), -ray.dir, 0.0f, ray.length));
        continue;
      }
      // The candidate stands still as A and the circle moves as B, so lambda is the fraction of
      // the sweep done at contact: 0.25 of a length of 8 gives a distance of 2.
      b2ShapeCastInput in;
      in.proxyA.Set(shape, child);
      in.proxyB.Set(&circle, 0);
      in.transformA = xf;
      in.transformB = start;
      in.translationB = ToB2(ray.dir * ray.length);
      b2ShapeCastOutput out;
      if (!b2ShapeCast(&out, &in) || out.lambda > 1.0f) continue;
      Vec2 normal = FromB2(out.normal);
      if (Vec2::Dot(normal, ray.dir) > 0.0f) normal = -normal;  // facing the cast
      KeepNearest(hits, MakeHit(f, FromB2(out.point), normal, out.lambda, ray.length));
    }
    return true;
  });
  return CopySorted(hits, results);
}

namespace {

// Colliders whose shapes overlap `shape` placed at `xf`, skipping those on `skipBody`.
int OverlapShape(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& filter,
                 std::span<Collider2D*> results, const b2Body* skipBody = nullptr) {
  // The visitor writes a result before it checks for a full span, so an empty span must be turned
  // away here.
  if (results.empty()) return 0;
  int count = 0;
  for (int child = 0; child < shape.GetChildCount(); ++child) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, child);
    ForEachCandidate(box, [&](b2Fixture* f) {
      // With the default null skipBody no fixture is skipped, since a fixture in the world has a
      // body.
      if (f->GetBody() == skipBody || !Accepts(f, filter)) return true;
      Collider2D* c = ColliderOf(f);
      for (int i = 0; i < count; ++i)
        if (results[static_cast<size_t>(i)] == c) return true;
      const b2Shape* other = f->GetShape();
      for (int oc = 0; oc < other->GetChildCount(); ++oc) {
        if (!b2TestOverlap(&shape, child, other, oc, xf, f->GetBody()->GetTransform())) continue;
        results[static_cast<size_t>(count++)] = c;
        break;
      }
      // A full span ends this box query; the check after it ends the loop over the remaining
      // children.
      return count < static_cast<int>(results.size());
    });
    if (count == static_cast<int>(results.size())) break;
  }
  return count;
}

}  // namespace

Collider2D* OverlapPoint(Vec2 point, int layerMask) {
  // Overlaps are not sorted, so with several colliders at the point this is whichever the query
  // meets first.
  Collider2D* found = nullptr;
  OverlapPointAll(point, {&found, 1}, layerMask);
  return found;
}

int OverlapPointAll(Vec2 point, std::span<Collider2D*> results, int layerMask) {
  if (results.empty()) return 0;
  ContactFilter2D filter = MaskFilter(layerMask);
  int count = 0;
  b2AABB box;
  // The small margin gives the search box some area; TestPoint then decides on the exact point.
  // Edge and chain shapes have no inside and so are never found here.
  box.lowerBound = ToB2(point) - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = ToB2(point) + b2Vec2(b2_linearSlop, b2_linearSlop);
  ForEachCandidate(box, [&](b2Fixture* f) {
    if (!Accepts(f, filter) || !f->TestPoint(ToB2(point))) return true;
    Collider2D* c = ColliderOf(f);
    for (int i = 0; i < count; ++i)
      if (results[static_cast<size_t>(i)] == c) return true;
    results[static_cast<size_t>(count++)] = c;
    return count < static_cast<int>(results.size());
  });
  return count;
}

Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask) {
  Collider2D* found = nullptr;
  OverlapCircleAll(center, radius, {&found, 1}, layerMask);
  return found;
}

int OverlapCircleAll(Vec2 center, float radius, std::span<Collider2D*> results, int layerMask) {
  return OverlapCircleAll(center, radius, MaskFilter(layerMask), results);
}

int OverlapCircleAll(Vec2 center, float radius, const ContactFilter2D& filter, std::span<Collider2D*> results) {
  if (!(radius > 0.0f)) return 0;
  b2CircleShape circle;
  circle.m_radius = radius;
  return OverlapShape(circle, b2Transform(ToB2(center), b2Rot(0.0f)), filter, results);
}

Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
  Collider2D* found = nullptr;
  OverlapBoxAll(center, size, angle, {&found, 1}, layerMask);
  return found;
}

int OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::span<Collider2D*> results, int layerMask) {
  return OverlapBoxAll(center, size, angle, MaskFilter(layerMask), results);
}

int OverlapBoxAll(Vec2 center, Vec2 size, float angle, const ContactFilter2D& filter, std::span<Collider2D*> results) {
  // The sign of the size is ignored. A box thinner than Box2D's tolerance finds nothing, as it
  // would make a degenerate polygon.
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  if (hx < b2_linearSlop || hy < b2_linearSlop) return 0;
  b2PolygonShape box;
  box.SetAsBox(hx, hy);
  // Box2D polygons start with a small skin radius; zero makes the test use the exact box.
  box.m_radius = 0.0f;
  return OverlapShape(box, b2Transform(ToB2(center), b2Rot(angle * kDeg2Rad)), filter, results);
}

int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter, std::span<Collider2D*> results) {
  if (!collider || results.empty()) return 0;
  int count = 0;
  for (b2Fixture* f : collider->fixtures()) {
    // Passing the fixture's own body leaves out this collider and others on the same body. Results
    // go after those already kept.
    int n = OverlapShape(*f->GetShape(), f->GetBody()->GetTransform(), filter,
                         results.subspan(static_cast<size_t>(count)), f->GetBody());
    // Drop colliders another of this collider's shapes already found. The new ones start at
    // `first`; `count` grows behind them as they are kept.
    const int first = count;
    // Compacts in place: `count` never passes the slot being read, so no unread result is
    // overwritten. With [A, B] kept and [B, C] new, B is dropped and C moves to index 2.
    for (int i = 0; i < n; ++i) {
      Collider2D* c = results[static_cast<size_t>(first + i)];
      bool seen = false;
      for (int k = 0; k < count; ++k) seen = seen || results[static_cast<size_t>(k)] == c;
      if (!seen) results[static_cast<size_t>(count++)] = c;
    }
    if (count == static_cast<int>(results.size())) break;
  }
  return count;
}

}  // namespace engine::Physics2D
