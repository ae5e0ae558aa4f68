/*
 * Draws a kunai in fixed colours tinted by the caller's paint, and a shadow of it filled with that
 * paint directly, then registers both under their names. Both functions build on ShapeIn, so a
 * change to the geometry reaches picture and shadow alike.
 */
#include "player/kunai_icon_sprites.h"

#include <vector>

#include "engine/render/painter.h"
#include "engine/ui/vector_sprites.h"

namespace {

using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

// The kunai stands point up; the shapes fill the box it is drawn in.
struct KunaiShape {
  std::vector<Vec2> blade, handle;
  Vec2 ringCenter;
  float ringRadius = 0;
};

KunaiShape ShapeIn(const Rect& b) {
  auto at = [&b](float u, float v) { return Vec2{b.x + b.width * u, b.y + b.height * v}; };
  KunaiShape s;
  // The points run round the outline: tip, right corner, base, left corner. DrawKunai uses points
  // 3 and 1 as the ends of its gradient, so the order matters beyond the outline.
  s.blade = {at(0.5f, 1.0f), at(0.8f, 0.5f), at(0.5f, 0.4f), at(0.2f, 0.5f)};
  // The handle reaches up to 0.42, past the blade's base at 0.4, so no gap shows between them.
  s.handle = {at(0.41f, 0.42f), at(0.59f, 0.42f), at(0.59f, 0.17f), at(0.41f, 0.17f)};
  s.ringCenter = at(0.5f, 0.09f);
  s.ringRadius = b.width * 0.12f;
  return s;
}

void DrawKunai(engine::Painter& p, const Rect& b, const Paint& paint) {
  const KunaiShape s = ShapeIn(b);
  const Color tint = paint.ColorAt(0.5f);
  auto times = [&tint](Color c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; };
  p.FillPolygon(s.blade, Paint::Linear(s.blade[3], s.blade[1], times({0.93f, 0.95f, 1.0f, 1}),
                                       times({0.55f, 0.6f, 0.7f, 1})));
  p.FillPolygon(s.handle, Paint::Solid(times({0.18f, 0.12f, 0.16f, 1})));
  p.FillEllipse(s.ringCenter, {s.ringRadius, s.ringRadius}, Paint::Solid(times({0.85f, 0.7f, 0.3f, 1})));
}

void DrawShadow(engine::Painter& p, const Rect& b, const Paint& paint) {
  const KunaiShape s = ShapeIn(b);
  p.FillPolygon(s.blade, paint);
  p.FillPolygon(s.handle, paint);
  p.FillEllipse(s.ringCenter, {s.ringRadius, s.ringRadius}, paint);
}

}  // namespace

void RegisterKunaiIconSprites() {
  engine::VectorSprites::Register("KunaiIcon", DrawKunai);
  engine::VectorSprites::Register("KunaiIconShadow", DrawShadow);
}
