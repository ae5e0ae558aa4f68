/*
 * Samples an arc into points around the origin and hands them to a polygon collider once at start,
 * unless disabled.
 */
#include "props/circle_path_creator.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/shapes.h"

void CirclePathCreator::Start() {
  if (!isDisabled) CreatePath();
}

std::vector<engine::Vec2> CirclePathCreator::PathPoints() const {
  const int steps = std::clamp(resolution, 3, 512);
  std::vector<engine::Vec2> points;
  points.reserve(static_cast<size_t>(steps) + 2);
  // The arc is centred on startAngle: 90 with an arc of 60 runs from 60 to 120 degrees.
  const float first = startAngle - arcAngle / 2.0f;
  const float step = arcAngle / static_cast<float>(steps);
  for (int i = 0; i <= steps; ++i) {
    float a = (first + step * static_cast<float>(i)) * engine::kDeg2Rad;
    points.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  // A partial arc needs the centre to become a wedge; on a full circle it would cut a slit.
  if (arcAngle != 360.0f) points.push_back({0.0f, 0.0f});
  return points;
}

void CirclePathCreator::CreatePath() {
  if (!col) col = gameObject()->GetComponent<engine::PolygonCollider2D>();
  if (col) col->SetPoints(PathPoints());
}
