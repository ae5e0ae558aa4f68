/*
 * Draws a grenade and its flat shadow from vector shapes and registers both drawing functions by
 * name. Both take their geometry from ShapeIn, so picture and shadow keep the same outline in a
 * given box and differ only in paint.
 */
#include "player/grenade_icon_sprites.h"

#include "engine/render/painter.h"
#include "engine/ui/vector_sprites.h"

namespace {

using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

// A round olive body under a grey cap and lever, filling the lower part of the box.
struct GrenadeShape {
  Vec2 bodyCenter;
  float bodyRadius = 0;
  Rect cap;
  Vec2 leverFrom, leverTo;
  float leverRadius = 0;
};

// Positions are fractions of the box, while radii scale with the width alone. In a 100 by 100 box
// at the origin the body has radius 36 around (50, 36), so it just touches the lower edge.
GrenadeShape ShapeIn(const Rect& b) {
  auto at = [&b](float u, float v) { return Vec2{b.x + b.width * u, b.y + b.height * v}; };
  GrenadeShape s;
  s.bodyRadius = b.width * 0.36f;
  s.bodyCenter = at(0.5f, 0.36f);
  const Vec2 capLow = at(0.38f, 0.68f);
  s.cap = Rect{capLow.x, capLow.y, b.width * 0.24f, b.height * 0.12f};
  s.leverFrom = at(0.58f, 0.8f);
  s.leverTo = at(0.78f, 0.5f);
  s.leverRadius = b.width * 0.05f;
  return s;
}

Color Times(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

void DrawGrenade(engine::Painter& p, const Rect& b, const Paint& paint) {
  const GrenadeShape s = ShapeIn(b);
  // The caller's paint is sampled once and multiplied into each fixed colour: opaque white leaves
  // them as they are, and a lower alpha fades the whole picture.
  const Color tint = paint.ColorAt(0.5f);
  p.FillCircle(s.bodyCenter, s.bodyRadius,
               Paint::Linear(s.bodyCenter + Vec2{0, s.bodyRadius}, s.bodyCenter - Vec2{0, s.bodyRadius},
                             Times({0.2f, 0.27f, 0.1f, 1}, tint), Times({0.56f, 0.64f, 0.35f, 1}, tint)));
  p.FillRoundedRect(s.cap, s.cap.height * 0.3f, Paint::Solid(Times({0.62f, 0.64f, 0.68f, 1}, tint)));
  p.FillCapsule(s.leverFrom, s.leverTo, s.leverRadius, Paint::Solid(Times({0.8f, 0.82f, 0.85f, 1}, tint)));
}

void DrawShadow(engine::Painter& p, const Rect& b, const Paint& paint) {
  const GrenadeShape s = ShapeIn(b);
  p.FillCircle(s.bodyCenter, s.bodyRadius, paint);
  p.FillRoundedRect(s.cap, s.cap.height * 0.3f, paint);
  p.FillCapsule(s.leverFrom, s.leverTo, s.leverRadius, paint);
}

}  // namespace

void RegisterGrenadeIconSprites() {
  engine::VectorSprites::Register("GrenadeIcon", DrawGrenade);
  engine::VectorSprites::Register("GrenadeIconShadow", DrawShadow);
}
