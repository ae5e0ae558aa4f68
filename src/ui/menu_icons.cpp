/*
 * Builds the menu icons as draw functions and registers them by name with the vector sprite
 * registry. Shapes are laid out in fractions of the box they are drawn into, and darker details
 * are shaded from the paint's middle colour, so an icon follows the image's colour. The locked
 * icons hold no artwork of their own: each looks up two other sprites when it is drawn.
 */
#include "ui/menu_icons.h"

#include <cmath>
#include <vector>

#include "engine/render/painter.h"
#include "engine/ui/vector_sprites.h"

namespace {

using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

Vec2 At(const Rect& b, float u, float v) { return {b.x + b.width * u, b.y + b.height * v}; }
// Scales the colour channels only; alpha is kept, so a shaded part is as opaque as the rest.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A closed mode: its badge icon dimmed, behind a padlock.
engine::VectorSpriteDraw LockedModeIcon(const char* icon) {
  // The closure keeps the bare pointer, so the name must outlive the registration; the string
  // literals passed below do.
  return [icon](Painter& p, const Rect& b, const Paint& paint) {
    // Looked up at draw time, so the badges may be registered after this icon. A name that isn't
    // found is skipped.
    if (const engine::VectorSpriteDraw* draw = engine::VectorSprites::Find(icon))
      (*draw)(p, b, Paint::Solid(Shade(paint.ColorAt(0.5f), 0.45f)));
    // The padlock is drawn second to lie on top, centred across the box from 0.3 to 0.7 of its
    // width.
    if (const engine::VectorSpriteDraw* lock = engine::VectorSprites::Find("Lock"))
      (*lock)(p, {b.x + b.width * 0.3f, b.y + b.height * 0.22f, b.width * 0.4f, b.height * 0.5f}, paint);
  };
}

void DrawGear(Painter& p, const Rect& b, const Paint& paint) {
  std::vector<Vec2> pts;
  const Vec2 c = b.Center();
  const float outer = b.width * 0.47f, inner = b.width * 0.36f;
  for (int i = 0; i < 64; ++i) {
    // 64 points in runs of four: 0 to 3 lie on the outer radius, 4 to 7 on the inner, which gives
    // 16 runs and so eight teeth. Both radii come from the width, so the gear stays round in a box
    // that isn't square.
    const float a = 2.0f * engine::kPi * static_cast<float>(i) / 64.0f;
    const float r = (i / 4) % 2 == 0 ? outer : inner;  // eight teeth
    pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  p.FillPolygon(pts, paint);
  p.FillCircle(c, b.width * 0.15f, Paint::Solid(Shade(paint.ColorAt(0.5f), 0.35f)));
}

void DrawShirt(Painter& p, const Rect& b, const Paint& paint) {
  Vec2 body[11] = {At(b, 0.3f, 0.08f),  At(b, 0.7f, 0.08f), At(b, 0.7f, 0.58f),  At(b, 0.84f, 0.5f),
                   At(b, 0.96f, 0.72f), At(b, 0.66f, 0.92f), At(b, 0.5f, 0.84f), At(b, 0.34f, 0.92f),
                   At(b, 0.04f, 0.72f), At(b, 0.16f, 0.5f),  At(b, 0.3f, 0.58f)};
  p.FillPolygon(body, paint);
  p.FillRect({b.x + b.width * 0.3f, b.y + b.height * 0.3f, b.width * 0.4f, b.height * 0.07f},
             Paint::Solid(Shade(paint.ColorAt(0.5f), 0.6f)));  // the belt
}

void DrawGrid(Painter& p, const Rect& b, const Paint& paint) {
  // Three cells and two gaps fill the width exactly: 3 * 0.26 + 2 * 0.11 = 1. Rows use the same
  // step, so the cells stay square.
  const float cell = b.width * 0.26f, gap = b.width * 0.11f;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      p.FillRoundedRect({b.x + col * (cell + gap), b.y + row * (cell + gap), cell, cell}, cell * 0.25f, paint);
}

}  // namespace

void RegisterMenuIcons() {
  using engine::VectorSprites::Register;
  Register("Icons/ModeStandardLocked", LockedModeIcon("Icons/ModeStandard"));
  Register("Icons/ModeBombsLocked", LockedModeIcon("Icons/ModeBombs"));
  Register("Icons/ModeKunaisLocked", LockedModeIcon("Icons/ModeKunais"));
  Register("Icons/Options", DrawGear);
  Register("Icons/Skins", DrawShirt);
  Register("Icons/Levels", DrawGrid);
}
