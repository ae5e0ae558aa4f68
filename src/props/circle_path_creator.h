#pragma once
// Builds a pie slice (or a whole circle) as the first path of a polygon shape: the area of a
// magnet's field.
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class PolygonCollider2D;
}

class CirclePathCreator : public engine::Component {
 public:
  float arcAngle = 360.0f;   // degrees
  float startAngle = 90.0f;  // degrees, the middle of the arc
  float radius = 1.0f;
  int resolution = 24;
  engine::Ref<engine::PolygonCollider2D> col;  // the one on this object when unset
  bool isDisabled = false;

  void Start() override;
  void CreatePath();
  // resolution + 1 points around the arc, and the centre unless the arc is a full circle.
  std::vector<engine::Vec2> PathPoints() const;
};
