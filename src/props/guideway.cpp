/*
 * Measures a polyline into running lengths and turns a length along it into a world point. Awake
 * fills distances_ and lays the drawn line; GetPointAtDistance searches that table, so
 * CalculateDistances must run again after points or closedLoop change.
 */
#include "props/guideway.h"

#include <algorithm>
#include <limits>

#include "engine/object/game_object.h"
#include "engine/render/line_renderer.h"

using engine::Vec2;

Vec2 Guideway::StartPoint() const {
  return points.empty() ? transform()->position() : transform()->TransformPoint(points.front());
}

Vec2 Guideway::EndPoint() const {
  return points.empty() ? transform()->position() : transform()->TransformPoint(points.back());
}

void Guideway::Awake() {
  CalculateDistances();
  engine::Transform* holder = lineHolder.get();
  auto* line = holder ? holder->gameObject()->GetComponent<engine::LineRenderer>() : nullptr;
  if (!line) return;
  // The line sits in the guideway's frame, so the corners carry over as they are.
  line->useWorldSpace = false;
  line->loop = closedLoop;
  line->SetPositions(points);
}

void Guideway::CalculateDistances() {
  distances_.assign(1, 0.0f);
  const size_t n = points.size();
  if (n == 0) return;
  // A closed loop gets one more entry for the side back to the start: (0,0), (0,1), (1,1) give 0,
  // 1, 2 when open, plus about 3.41 when closed.
  const size_t last = closedLoop ? n : n - 1;
  for (size_t k = 1; k <= last; ++k) distances_.push_back(distances_.back() + (points[k % n] - points[k - 1]).Length());
}

Vec2 Guideway::GetPointAtDistance(float distance) const {
  const size_t n = points.size();
  if (n == 0) return transform()->position();
  if (n == 1 || distances_.size() < 2) return transform()->TransformPoint(points.front());
  // Bisection down to the two corners around the distance.
  size_t i1 = 0;
  size_t i2 = distances_.size() - 1;
  while (i2 - i1 >= 2) {
    const size_t m = (i1 + i2) / 2;
    if (distance <= distances_[m])
      i2 = m;
    else
      i1 = m;
  }
  // Two corners on the same spot have length zero; the tiny minimum avoids dividing by it.
  const float length = std::max(distances_[i2] - distances_[i1], std::numeric_limits<float>::denorm_min());
  const float t = engine::Clamp01((distance - distances_[i1]) / length);
  const Vec2 from = points[i1];
  // On the closing side i2 equals n, and the modulo brings it back to the first corner.
  return transform()->TransformPoint(from + (points[i2 % n] - from) * t);
}
