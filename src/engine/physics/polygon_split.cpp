/*
 * Normalises an outline, cuts it into triangles, then glues neighbouring pieces back together
 * while they stay convex and within the vertex limit. The corner tests read a positive cross
 * product as a left turn, so the outline has to be made counter-clockwise before any of them runs.
 * Vertices are copied from step to step and not recomputed, which lets Merge find a shared edge by
 * comparing its end points.
 */
#include "engine/physics/polygon_split.h"

#include <algorithm>

namespace engine {
namespace {

// Tolerance for cross products, which measure twice an area, not a distance.
constexpr float kEps = 1e-7f;

// Positive for a left turn at b, negative for a right turn: (0,0), (1,0), (1,1) gives 1.
float Cross3(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - b); }

// Expects a counter-clockwise triangle. The negative tolerance counts points on the border as
// inside, so a vertex touching a candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Vec2::Cross(b - a, p - a) >= -kEps && Vec2::Cross(c - b, p - b) >= -kEps && Vec2::Cross(a - c, p - c) >= -kEps;
}

// Drops repeated points and points on a straight line between their neighbours.
void Clean(std::vector<Vec2>& pts) {
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vec2 prev = pts[(i + pts.size() - 1) % pts.size()];
      Vec2 cur = pts[i];
      Vec2 next = pts[(i + 1) % pts.size()];
      bool duplicate = (cur - prev).SqrLength() < 1e-10f;
      // Dividing by both lengths leaves the sine of the turn, so the test doesn't depend on size.
      // The floor avoids a division by zero.
      float scale = std::max((cur - prev).Length() * (next - cur).Length(), 1e-12f);
      // The dot product spares a spike that doubles back, whose cross product is zero as well.
      bool collinear = std::fabs(Cross3(prev, cur, next)) / scale < 1e-5f && Vec2::Dot(cur - prev, next - cur) > 0.0f;
      if (duplicate || collinear) {
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        // Tests the point that slid into this slot; at 0 the unsigned index wraps and ++i brings
        // it back.
        --i;
      }
    }
  }
}

bool IsConvex(const std::vector<Vec2>& pts) {
  size_t n = pts.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross3(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) < -kEps) return false;
  return true;
}

std::vector<std::vector<Vec2>> EarClip(std::vector<Vec2> ring) {
  std::vector<std::vector<Vec2>> triangles;
  while (ring.size() > 3) {
    size_t n = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      if (Cross3(a, b, c) <= kEps) continue;  // reflex or flat corner
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        if (InTriangle(ring[k], a, b, c)) empty = false;
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // A self-crossing outline has no ear left: keep what was found rather than loop forever.
    if (!clipped) return triangles;
  }
  if (ring.size() == 3 && Cross3(ring[0], ring[1], ring[2]) > kEps) triangles.push_back(ring);
  return triangles;
}

// Joins two counter-clockwise polygons along a shared edge, if they share one.
bool Merge(const std::vector<Vec2>& p, const std::vector<Vec2>& q, std::vector<Vec2>& out) {
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()];
    for (size_t j = 0; j < q.size(); ++j) {
      // Both polygons run counter-clockwise, so a shared edge has opposite directions in them.
      if (!(q[j] == b && q[(j + 1) % q.size()] == a)) continue;
      out.clear();
      // p from b round to a, then q's vertices strictly between a and b.
      for (size_t k = 0; k < p.size(); ++k) out.push_back(p[(i + 1 + k) % p.size()]);
      // Example: p = A B C and q = C B D share B-C, giving C A B, then D.
      for (size_t k = 2; k < q.size(); ++k) out.push_back(q[(j + k) % q.size()]);
      return true;
    }
  }
  return false;
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& outline) {
  float a = 0.0f;
  for (size_t i = 0; i < outline.size(); ++i) a += Vec2::Cross(outline[i], outline[(i + 1) % outline.size()]);
  return a;
}

std::vector<std::vector<Vec2>> SplitIntoConvex(std::vector<Vec2> outline, int maxVertices) {
  maxVertices = std::max(maxVertices, 3);
  if (outline.size() >= 2 && (outline.front() - outline.back()).SqrLength() < 1e-10f) outline.pop_back();
  if (SignedArea2(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
  Clean(outline);
  if (outline.size() < 3 || SignedArea2(outline) <= kEps) return {};
  // A convex outline with too many vertices still goes through the split below.
  if (IsConvex(outline) && static_cast<int>(outline.size()) <= maxVertices) return {outline};

  std::vector<std::vector<Vec2>> pieces = EarClip(outline);
  std::vector<Vec2> merged;
  bool again = true;
  while (again) {
    again = false;
    for (size_t i = 0; i < pieces.size() && !again; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !again; ++j) {
        if (!Merge(pieces[i], pieces[j], merged)) continue;
        Clean(merged);
        // A refused merge costs nothing, since only the scratch polygon was changed.
        if (static_cast<int>(merged.size()) > maxVertices || !IsConvex(merged)) continue;
        pieces[i] = merged;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        // Start over, because the indices have shifted. Each merge removes a piece, so the loop
        // ends.
        again = true;
      }
    }
  }
  return pieces;
}

}  // namespace engine
