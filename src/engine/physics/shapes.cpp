/*
 * Turns collider settings into Box2D shapes. Setters store a value and call Rebuild; BuildShapes
 * carries the local points, offset included, through toBody into the body's frame and hands
 * finished shapes to the sink. Points take on the full matrix, whereas radii can only grow by the
 * larger of its two scales. Geometry that Box2D would refuse is filtered out beforehand and ends
 * in a warning.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/box2d_util.h"
#include "engine/physics/polygon_split.h"

namespace engine {
namespace {

// Lengths carry no sign, so a mirroring scale of -2 counts as 2 and radii stay positive.
Vec2 ScaleOf(const Mat23& m) { return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)}; }

// Twice the area, measured from the first point in double precision as Box2D measures it from
// there: far from the origin, float products would hide a sliver (or collinear points) that
// Box2D then refuses with an abort.
double AreaFromFirst2(const std::vector<Vec2>& pts) {
  double sum = 0;
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    double ax = double(pts[i].x) - pts[0].x, ay = double(pts[i].y) - pts[0].y;
    double bx = double(pts[i + 1].x) - pts[0].x, by = double(pts[i + 1].y) - pts[0].y;
    sum += ax * by - ay * bx;
  }
  return sum;
}

// A convex polygon in the body's frame; false when Box2D would find it degenerate.
bool AddPolygon(std::vector<Vec2> pts, float radius, Collider2D::ShapeSink& sink) {
  if (!std::all_of(pts.begin(), pts.end(), [](Vec2 p) { return InReach(p); }) || !InReach(radius)) return false;
  // A mirroring scale reverses the winding; Box2D wants counter-clockwise.
  if (AreaFromFirst2(pts) < 0.0) std::reverse(pts.begin(), pts.end());
  // Box2D welds points closer than half the linear slop and needs a real area.
  const float weld = 0.5f * b2_linearSlop;
  std::vector<Vec2> kept;
  for (Vec2 p : pts) {
    bool near = false;
    // Twice the weld distance is the full slop, which leaves a margin over Box2D's own limit. With
    // a slop of 0.005, points 0.004 apart are joined here, though Box2D would only weld below
    // 0.0025.
    for (Vec2 k : kept) near = near || (p - k).SqrLength() < weld * weld * 4.0f;
    if (!near) kept.push_back(p);
  }
  // Written as a negated >= so that a NaN area fails too.
  if (kept.size() < 3 || !(AreaFromFirst2(kept) >= 1e-6)) return false;
  b2Vec2 v[b2_maxPolygonVertices];
  // Guards the fixed array: boxes have four corners and SplitIntoConvex keeps to the same limit.
  int n = std::min<int>(static_cast<int>(kept.size()), b2_maxPolygonVertices);
  for (int i = 0; i < n; ++i) v[i] = ToB2(kept[static_cast<size_t>(i)]);
  b2PolygonShape shape;
  shape.Set(v, n);
  // Without rounding, the shape keeps Box2D's usual thin skin.
  shape.m_radius = radius > 0.0f ? radius : b2_polygonRadius;
  sink.Add(shape);
  return true;
}

void WarnDegenerate(const Collider2D& c, const char* what) {
  Log::Warning("{} on '{}' has no area (or lies out of reach) and makes no shape", what, c.gameObject()->name());
}

}  // namespace

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  Rebuild();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  // std::max would let a NaN through, so it is replaced by 0 first.
  edgeRadius_ = std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f;
  Rebuild();
}

void BoxCollider2D::BuildShapes(const Mat23& toBody, ShapeSink& sink) const {
  // Half extents around the offset: size (2, 1) at offset (0, 0.5) spans (-1, 0) to (1, 1).
  Vec2 h = size_ * 0.5f, o = offset();
  std::vector<Vec2> corners = {toBody.Apply(o + Vec2{-h.x, -h.y}), toBody.Apply(o + Vec2{h.x, -h.y}),
                               toBody.Apply(o + Vec2{h.x, h.y}), toBody.Apply(o + Vec2{-h.x, h.y})};
  Vec2 s = ScaleOf(toBody);
  if (!AddPolygon(std::move(corners), edgeRadius_ * std::max(s.x, s.y), sink)) WarnDegenerate(*this, "BoxCollider2D");
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

void CircleCollider2D::BuildShapes(const Mat23& toBody, ShapeSink& sink) const {
  Vec2 s = ScaleOf(toBody);
  // Box2D has no ellipse, so the larger scale wins: radius 0.5 under scale (2, 3) becomes 1.5.
  float r = radius_ * std::max(s.x, s.y);
  Vec2 centre = toBody.Apply(offset());
  // The negated comparison also catches a NaN radius.
  if (!(r > b2_linearSlop) || !InReach(r) || !InReach(centre)) {
    WarnDegenerate(*this, "CircleCollider2D");
    return;
  }
  b2CircleShape shape;
  shape.m_p = ToB2(centre);
  shape.m_radius = r;
  sink.Add(shape);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Rebuild();
}

void PolygonCollider2D::BuildShapes(const Mat23& toBody, ShapeSink& sink) const {
  std::vector<Vec2> outline;
  outline.reserve(points_.size());
  // The offset is added before the matrix, so it scales and turns with the object.
  for (Vec2 p : points_) outline.push_back(toBody.Apply(p + offset()));
  int made = 0;
  for (auto& piece : SplitIntoConvex(std::move(outline), b2_maxPolygonVertices))
    if (AddPolygon(std::move(piece), 0.0f, sink)) ++made;
  // Single slivers may drop out silently; only a collider left with no piece is reported.
  if (made == 0) WarnDegenerate(*this, "PolygonCollider2D");
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Rebuild();
}

void EdgeCollider2D::SetClosed(bool closed) {
  closed_ = closed;
  Rebuild();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f;
  Rebuild();
}

void EdgeCollider2D::BuildShapes(const Mat23& toBody, ShapeSink& sink) const {
  std::vector<Vec2> pts;
  for (Vec2 p : points_) {
    Vec2 q = toBody.Apply(p + offset());
    if (!InReach(q)) {
      WarnDegenerate(*this, "EdgeCollider2D");
      // One bad point gives up the whole chain, since skipping it would join its neighbours by a
      // segment nobody drew.
      return;
    }
    // Measured from the last point kept, so small steps add up: with a slop of 0.005 and points
    // 0.002 apart, every third one stays.
    if (!pts.empty() && (q - pts.back()).Length() < b2_linearSlop) continue;
    pts.push_back(q);
  }
  // Repeating the first point lets the loop below make the closing segment. Two points would only
  // double their one segment, and a chain that already ends at its start needs no closing.
  if (closed_ && pts.size() >= 3 && (pts.front() - pts.back()).Length() >= b2_linearSlop) pts.push_back(pts.front());
  if (pts.size() < 2) {
    WarnDegenerate(*this, "EdgeCollider2D");
    return;
  }
  // Two-sided segments: terrain must stop bodies from either side, whatever way it was drawn.
  Vec2 s = ScaleOf(toBody);
  const float radius = edgeRadius_ > 0.0f ? edgeRadius_ * std::max(s.x, s.y) : b2_polygonRadius;
  if (!InReach(radius)) {
    WarnDegenerate(*this, "EdgeCollider2D");
    return;
  }
  // Each pair of neighbours becomes its own edge, so n points give n - 1 shapes.
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(ToB2(pts[i]), ToB2(pts[i + 1]));
    edge.m_radius = radius;
    sink.Add(edge);
  }
}

}  // namespace engine
