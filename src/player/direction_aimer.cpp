/*
 * Shows the aim as a line: hidden in Awake, shown and placed when an aim begins, moved on each
 * update and hidden at the end.
 */
#include "player/direction_aimer.h"

#include "engine/object/game_object.h"
#include "engine/render/line_renderer.h"

void DirectionAimer::Awake() {
  if (!lineRenderer) lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
  if (!aimTransform && lineRenderer) aimTransform = lineRenderer->transform();
  if (lineRenderer) lineRenderer->SetEnabled(false);
}

void DirectionAimer::OnAimBegin(engine::Vec2 point) {
  if (lineRenderer) lineRenderer->SetEnabled(true);
  AimToPoint(point);
}

void DirectionAimer::OnAimEnd(engine::Vec2 /*point*/) {
  if (lineRenderer) lineRenderer->SetEnabled(false);
}

void DirectionAimer::AimToPoint(engine::Vec2 direction) {
  engine::LineRenderer* line = lineRenderer.get();
  if (!line || !aimTransform) return;
  engine::Vec2 start = aimTransform->position();
  line->useWorldSpace = true;
  // Points are in world space: start (2, 1), direction (0, 1) and length 1 end at (2, 2).
  line->SetPositions({start, start + direction * lineLength});
}
