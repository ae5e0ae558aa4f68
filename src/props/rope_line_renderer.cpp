/*
 * Gathers the transforms of the joints below this object, then copies their positions into the
 * line every late update. Gathering runs again when the list is empty or its first entry has died.
 * A later link that dies keeps its slot, so the line still bends through the last position written
 * there.
 */
#include "props/rope_line_renderer.h"

#include "engine/object/game_object.h"
#include "engine/physics/joints.h"
#include "engine/render/line_renderer.h"

void RopeLineRenderer::Awake() { Collect(); }

void RopeLineRenderer::Collect() {
  lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
  points.clear();
  std::vector<engine::Joint2D*> joints;
  gameObject()->GetComponentsInChildren(joints, true);
  for (engine::Joint2D* joint : joints) points.emplace_back(joint->transform());
  if (lineRenderer) lineRenderer->positions.assign(points.size(), engine::Vec2{});
}

// After physics and animation, so the line sits on the links as drawn.
void RopeLineRenderer::LateUpdate() {
  if (!lineRenderer || points.empty() || !points.front()) Collect();
  if (!lineRenderer) return;
  lineRenderer->positions.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i]) lineRenderer->positions[i] = points[i]->position();
}
