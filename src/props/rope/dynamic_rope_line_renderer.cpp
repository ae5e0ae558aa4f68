/*
 * Copies each rope mass's current position into the line's points every late update, resizing
 * first so both lists match in length and order.
 */
#include "props/rope/dynamic_rope_line_renderer.h"

#include "engine/render/line_renderer.h"
#include "props/rope/dynamic_rope.h"

namespace QuorvexRope {

void DynamicRopeLineRenderer::LateUpdate() {
  if (!lineRenderer || !rope) return;
  const auto& particles = rope->Particles();
  lineRenderer->positions.resize(particles.size());
  for (size_t i = 0; i < particles.size(); ++i) lineRenderer->positions[i] = particles[i].Position();
}

}  // namespace QuorvexRope
