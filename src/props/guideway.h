#pragma once
// Guideway: the track a moving prop rides, a polyline of corners in the guideway's own frame,
// open or closed. Lengths are measured once, at creation, in that frame: scaling a guideway
// does not re-measure it.
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Transform;
}

class Guideway : public engine::Component {
 public:
  // Authored.
  std::vector<engine::Vec2> points{{0, 0}, {0, 1}};
  bool closedLoop = false;
  // Holds the track's drawing: a line on it is laid along the corners at creation, and the
  // gears of GuidewayAnimation sit among its children.
  engine::Ref<engine::Transform> lineHolder;

  int PointsCount() const { return static_cast<int>(points.size()); }
  // The whole length, the closing side of a closed loop included.
  float MaxDistance() const { return distances_.empty() ? 0.0f : distances_.back(); }
  engine::Vec2 StartPoint() const;
  engine::Vec2 EndPoint() const;

  void CalculateDistances();
  // World point at a length along the track; lengths beyond the ends stay at the end corners.
  engine::Vec2 GetPointAtDistance(float distance) const;
  engine::Vec2 GetPointAtPercent(float percent) const { return GetPointAtDistance(MaxDistance() * percent); }

  void Awake() override;

 private:
  std::vector<float> distances_;
};
