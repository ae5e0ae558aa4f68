// Strokes: a polyline becomes a set of pieces (one quad per segment, a join piece per corner,
// caps at the ends) filled together in one pass. Every piece is wound the same way in pixel
// space, so overlaps add up to full coverage and a translucent line is blended exactly once.
#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"

namespace engine {

namespace {

float Area(const std::vector<Vec2>& pts) {
  float a = 0.0f;
  for (size_t i = 0; i < pts.size(); ++i) a += Vec2::Cross(pts[i], pts[(i + 1) % pts.size()]);
  return a;
}

struct StrokeBuilder {
  const Painter& painter;
  const StrokeStyle& style;
  float hw;
  std::vector<std::vector<Vec2>> pieces;

  void AddDisc(Vec2 c) { pieces.push_back(painter.EllipsePoints(c, {hw, hw})); }

  void AddSegment(Vec2 a, Vec2 b, bool capA, bool capB) {
    Vec2 d = b - a;
    float len = d.Length();
    if (len < 1e-6f) return;
    Vec2 t = d / len;
    Vec2 n{-t.y * hw, t.x * hw};
    if (style.cap == LineCap::Square) {
      if (capA) a -= t * hw;
      if (capB) b += t * hw;
    }
    pieces.push_back({a + n, b + n, b - n, a - n});
  }

  void AddJoin(Vec2 prev, Vec2 p, Vec2 next) {
    Vec2 d0 = (p - prev).Normalized(), d1 = (next - p).Normalized();
    if (d0.SqrLength() == 0.0f || d1.SqrLength() == 0.0f) return;
    float turn = Vec2::Cross(d0, d1);
    if (std::fabs(turn) < 1e-6f && Vec2::Dot(d0, d1) > 0.0f) return;  // straight on
    // Gentle turns (curves flattened into many short segments) look the same with a miter,
    // which is one small quad instead of a disc.
    bool gentle = Vec2::Dot(d0, d1) > 0.82f;  // under about 35 degrees
    if (style.join == LineJoin::Round && !gentle) {
      AddDisc(p);
      return;
    }
    // Outer side of the corner.
    float side = turn > 0.0f ? -1.0f : 1.0f;
    Vec2 n0 = Vec2{-d0.y, d0.x} * (hw * side);
    Vec2 n1 = Vec2{-d1.y, d1.x} * (hw * side);
    if (style.join == LineJoin::Miter || gentle) {
      Vec2 bis = (n0 + n1).Normalized();
      float cosHalf = Vec2::Dot(bis, n0 / hw);
      if (cosHalf > 1e-4f) {
        float miterLen = hw / cosHalf;
        if (miterLen <= style.miterLimit * hw) {
          pieces.push_back({p, p + n0, p + bis * miterLen, p + n1});
          return;
        }
      }
    }
    pieces.push_back({p, p + n0, p + n1});
  }

  // One continuous run of points (a dash, or the whole line).
  void AddRun(const std::vector<Vec2>& pts, bool closed) {
    if (pts.empty()) return;
    if (pts.size() == 1 || (pts.size() == 2 && Vec2::Distance(pts[0], pts[1]) < 1e-6f)) {
      // A zero-length piece shows only its caps: a dot for round caps.
      if (style.cap == LineCap::Round) AddDisc(pts[0]);
      if (style.cap == LineCap::Square) {
        Vec2 c = pts[0];
        pieces.push_back({{c.x - hw, c.y - hw}, {c.x + hw, c.y - hw}, {c.x + hw, c.y + hw}, {c.x - hw, c.y + hw}});
      }
      return;
    }
    size_t n = pts.size();
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) AddSegment(pts[i], pts[(i + 1) % n], !closed && i == 0, !closed && i + 1 == segs);
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i)
      AddJoin(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n]);
    if (!closed && style.cap == LineCap::Round) {
      AddDisc(pts.front());
      AddDisc(pts.back());
    }
  }
};

// The piece of a polyline between two distances along it (cum: distance at each point).
std::vector<Vec2> SubPolyline(const std::vector<Vec2>& pts, const std::vector<float>& cum, float from, float to) {
  auto at = [&](float s) {
    size_t i = static_cast<size_t>(std::upper_bound(cum.begin(), cum.end(), s) - cum.begin());
    i = std::clamp<size_t>(i, 1, pts.size() - 1);
    float len = cum[i] - cum[i - 1];
    float t = len > 0.0f ? (s - cum[i - 1]) / len : 0.0f;
    return std::pair{i, Vec2::Lerp(pts[i - 1], pts[i], Clamp01(t))};
  };
  auto [i0, p0] = at(from);
  auto [i1, p1] = at(to);
  std::vector<Vec2> out{p0};
  for (size_t i = i0; i < i1; ++i) out.push_back(pts[i]);
  out.push_back(p1);
  return out;
}

// Splits a polyline into the dashes of the style's pattern.
std::vector<std::vector<Vec2>> Dashes(const std::vector<Vec2>& pts, const StrokeStyle& s) {
  std::vector<std::vector<Vec2>> out;
  float dash = std::max(0.0f, s.dash), gap = std::max(0.0f, s.gap);
  float period = dash + gap;
  if (period <= 1e-6f || pts.size() < 2) return out;
  std::vector<float> cum(pts.size(), 0.0f);
  for (size_t i = 1; i < pts.size(); ++i) cum[i] = cum[i - 1] + Vec2::Distance(pts[i - 1], pts[i]);
  float total = cum.back();
  // Too many dashes would be a hang, not a drawing: draw it solid instead.
  if (total / period > 20000.0f) {
    out.push_back(pts);
    return out;
  }
  float start = -std::fmod(std::fmod(s.dashOffset, period) + period, period);
  for (float d = start; d <= total; d += period) {
    float from = std::max(0.0f, d), to = std::min(total, d + dash);
    if (to < from) continue;
    out.push_back(SubPolyline(pts, cum, from, to));
  }
  return out;
}

}  // namespace

void Painter::StrokePolyline(std::span<const Vec2> points, const StrokeStyle& style, const Paint& paint) {
  float hw = std::fabs(style.width) * 0.5f;
  if (points.empty() || !(hw > 0.0f)) return;
  // Repeated points would give zero-length segments and broken joins.
  std::vector<Vec2> pts;
  pts.reserve(points.size() + 1);
  for (Vec2 p : points)
    if (pts.empty() || Vec2::Distance(pts.back(), p) > 1e-6f) pts.push_back(p);
  bool closed = style.closed && pts.size() > 2;
  if (closed && Vec2::Distance(pts.front(), pts.back()) <= 1e-6f) pts.pop_back();

  StrokeBuilder b{*this, style, hw, {}};
  if (style.dash > 0.0f || style.gap > 0.0f) {
    if (closed) pts.push_back(pts.front());
    for (auto& run : Dashes(pts, style)) b.AddRun(run, false);
  } else {
    b.AddRun(pts, closed);
  }
  if (b.pieces.empty()) return;
  // Same winding for every piece once in pixel space.
  bool flip = transform().Determinant() < 0.0f;
  for (auto& piece : b.pieces)
    if ((Area(piece) < 0.0f) != flip) std::reverse(piece.begin(), piece.end());
  FillContours(b.pieces, paint);
}

}  // namespace engine
