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
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void DrawKatana(Painter& p, const Rect& b, const Paint& paint) {
  const float w = b.width;
  p.FillCapsule(At(b, 0.3f, 0.3f), At(b, 0.9f, 0.9f), w * 0.055f, paint);  // blade
  p.FillCapsule(At(b, 0.2f, 0.4f), At(b, 0.4f, 0.2f), w * 0.05f, paint);   // guard
  p.FillCapsule(At(b, 0.1f, 0.1f), At(b, 0.28f, 0.28f), w * 0.07f, Paint::Solid(Shade(paint.ColorAt(0.5f), 0.7f)));
}

void DrawBomb(Painter& p, const Rect& b, const Paint& paint) {
  const float w = b.width;
  p.FillCircle(At(b, 0.45f, 0.42f), w * 0.34f, paint);
  p.FillRoundedRect({b.x + w * 0.55f, b.y + b.height * 0.66f, w * 0.16f, b.height * 0.12f}, w * 0.03f, paint);
  Vec2 fuse[3] = {At(b, 0.66f, 0.78f), At(b, 0.74f, 0.9f), At(b, 0.86f, 0.88f)};
  engine::StrokeStyle s;
  s.width = w * 0.04f;
  p.StrokePolyline(fuse, s, paint);
  p.FillCircle(At(b, 0.88f, 0.9f), w * 0.06f, Paint::Solid({1.0f, 0.78f, 0.25f, paint.ColorAt(0.5f).a}));
  p.FillCircle(At(b, 0.34f, 0.52f), w * 0.08f, Paint::Solid(Shade(paint.ColorAt(0.5f), 0.75f)));
}

void DrawKunai(Painter& p, const Rect& b, const Paint& paint) {
  Vec2 blade[4] = {At(b, 0.92f, 0.92f), At(b, 0.48f, 0.66f), At(b, 0.4f, 0.4f), At(b, 0.66f, 0.48f)};
  p.FillPolygon(blade, paint);
  p.FillCapsule(At(b, 0.42f, 0.42f), At(b, 0.22f, 0.22f), b.width * 0.05f, paint);
  p.StrokeCircle(At(b, 0.15f, 0.15f), b.width * 0.08f, b.width * 0.045f, paint);
}

// The mode's picture dimmed, with a padlock in front.
void DrawLocked(Painter& p, const Rect& b, const Paint& paint, void (*draw)(Painter&, const Rect&, const Paint&)) {
  Color base = paint.ColorAt(0.5f);
  draw(p, b, Paint::Solid(Shade(base, 0.45f)));
  const engine::VectorSpriteDraw* lock = engine::VectorSprites::Find("Lock");
  if (lock) (*lock)(p, {b.x + b.width * 0.3f, b.y + b.height * 0.22f, b.width * 0.4f, b.height * 0.5f}, paint);
}

void DrawGear(Painter& p, const Rect& b, const Paint& paint) {
  std::vector<Vec2> pts;
  const Vec2 c = b.Center();
  const float outer = b.width * 0.47f, inner = b.width * 0.36f;
  for (int i = 0; i < 64; ++i) {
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
  const float cell = b.width * 0.26f, gap = b.width * 0.11f;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      p.FillRoundedRect({b.x + col * (cell + gap), b.y + row * (cell + gap), cell, cell}, cell * 0.25f, paint);
}

}  // namespace

void RegisterMenuIcons() {
  using engine::VectorSprites::Register;
  Register("Icons/ModeStandard", DrawKatana);
  Register("Icons/ModeBombs", DrawBomb);
  Register("Icons/ModeKunais", DrawKunai);
  Register("Icons/ModeStandardLocked", [](Painter& p, const Rect& b, const Paint& s) { DrawLocked(p, b, s, DrawKatana); });
  Register("Icons/ModeBombsLocked", [](Painter& p, const Rect& b, const Paint& s) { DrawLocked(p, b, s, DrawBomb); });
  Register("Icons/ModeKunaisLocked", [](Painter& p, const Rect& b, const Paint& s) { DrawLocked(p, b, s, DrawKunai); });
  Register("Icons/Options", DrawGear);
  Register("Icons/Skins", DrawShirt);
  Register("Icons/Levels", DrawGrid);
}
