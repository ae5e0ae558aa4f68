/*
 * Draws a list of points as one stroked line. Render picks the space the points are in, copies the
 * public fields into a StrokeStyle, and hands the points to the painter with a solid or gradient
 * paint.
 */
#include "engine/render/line_renderer.h"

#include "engine/object/transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vec2 p) {
  if (index < 0) return;
  // Writing past the end grows the list: index 3 on a one-point list makes four, with default
  // points in between.
  if (static_cast<size_t>(index) >= positions.size()) positions.resize(static_cast<size_t>(index) + 1);
  positions[static_cast<size_t>(index)] = p;
}

void LineRenderer::Render(RenderContext& ctx) {
  if (positions.empty() || width <= 0.0f) return;
  if (useWorldSpace)
    ctx.UseWorldSpace();
  else
    ctx.UseLocalSpace(*transform());
  StrokeStyle style;
  style.width = width;
  style.cap = roundCaps ? LineCap::Round : LineCap::Butt;
  style.closed = loop;
  style.dash = dash;
  style.gap = gap;
  style.dashOffset = dashOffset;
  // The renderer's overall colour tints both ends, alpha included.
  Color a{startColor.r * color.r, startColor.g * color.g, startColor.b * color.b, startColor.a * color.a};
  Color b{endColor.r * color.r, endColor.g * color.g, endColor.b * color.b, endColor.a * color.a};
  // The gradient runs straight from the first point to the last, not along the path, so a bent
  // line is coloured by its position on that axis.
  Paint paint =
      a == b || positions.size() < 2 ? Paint::Solid(a) : Paint::Linear(positions.front(), positions.back(), a, b);
  ctx.painter.StrokePolyline(positions, style, paint);
}

}  // namespace engine
