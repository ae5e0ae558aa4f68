#pragma once
// Draws a short straight line from a point on the character along the aim while the finger is
// down.
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "player/i_aim_listener.h"

namespace engine {
class LineRenderer;
}

class DirectionAimer : public engine::Component, public IAimListener {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;  // the line on this object when unset
  float lineLength = 1.0f;
  engine::Ref<engine::Transform> aimTransform;  // the line's own object when unset

  void Awake() override;
  void OnAimBegin(engine::Vec2 point) override;
  void OnAimUpdate(engine::Vec2 point) override { AimToPoint(point); }
  void OnAimEnd(engine::Vec2 point) override;

  void AimToPoint(engine::Vec2 direction);
};
