/*
 * Draws the built-in icons and keeps the table that finds a sprite's drawing function by name. The
 * shapes are laid out as fractions of the box they are given, with y up, so they stretch with it.
 * Lookups and registrations both go through one shared map, which is filled with the built-in
 * shapes on first use, so a game may register icons at any point, even during static
 * initialisation.
 */
#include "engine/ui/vector_sprites.h"

#include <cmath>
#include <map>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

namespace {

// Point at fractions (u, v) of a box.
Vec2 At(const Rect& b, float u, float v) { return {b.x + b.width * u, b.y + b.height * v}; }

// Scales the colour channels and leaves alpha alone, so shading a translucent icon does not change
// its opacity.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void DrawCircle(Painter& p, const Rect& b, const Paint& paint) {
  p.FillEllipse(b.Center(), {b.width * 0.5f, b.height * 0.5f}, paint);
}

void DrawStar(Painter& p, const Rect& b, const Paint& paint) {
  std::vector<Vec2> pts;
  Vec2 c = At(b, 0.5f, 0.47f);
  for (int i = 0; i < 10; ++i) {
    float r = (i % 2 == 0) ? 0.5f : 0.22f;
    float a = (90.0f + 36.0f * static_cast<float>(i)) * kDeg2Rad;
    pts.push_back({c.x + std::cos(a) * r * b.width, c.y + std::sin(a) * r * b.height * 1.05f});
  }
  p.FillPolygon(pts, paint);
}

// Only the paint's colour at 0.5 is used; rim, face and bar are shades of it. The order matters,
// as the smaller face must cover the rim and the bar the face.
void DrawCoin(Painter& p, const Rect& b, const Paint& paint) {
  Color base = paint.ColorAt(0.5f);
  Vec2 c = b.Center();
  Vec2 r{b.width * 0.5f, b.height * 0.5f};
  p.FillEllipse(c, r, Paint::Solid(Darker(base, 0.72f)));
  p.FillEllipse(c + Vec2{0, r.y * 0.06f}, r * 0.86f,
                Paint::Linear(At(b, 0.5f, 1), At(b, 0.5f, 0), base, Darker(base, 0.85f)));
  // An embossed bar in the middle.
  Rect bar{c.x - r.x * 0.14f, c.y - r.y * 0.42f, r.x * 0.28f, r.y * 0.9f};
  p.FillRoundedRect(bar, r.x * 0.14f, Paint::Solid(Darker(base, 0.7f)));
}

void DrawLock(Painter& p, const Rect& b, const Paint& paint) {
  // Shackle as a thick arch, then the body.
  std::vector<Vec2> arch;
  // The arch ends at 0.58 of the height, just under the body's top at 0.6, so the body drawn
  // afterwards hides the flat stroke ends.
  Vec2 c = At(b, 0.5f, 0.58f);
  float rx = b.width * 0.26f, ry = b.height * 0.3f, t = b.width * 0.1f;
  for (int i = 0; i <= 16; ++i) {
    float a = kPi * static_cast<float>(i) / 16.0f;
    arch.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
  }
  StrokeStyle s;
  s.width = t;
  s.cap = LineCap::Butt;
  p.StrokePolyline(arch, s, paint);
  Rect body = {b.x + b.width * 0.12f, b.y, b.width * 0.76f, b.height * 0.6f};
  p.FillRoundedRect(body, b.width * 0.1f, paint);
  Color hole = Darker(paint.ColorAt(0.5f), 0.55f);
  p.FillCircle(At(b, 0.5f, 0.34f), b.width * 0.08f, Paint::Solid(hole));
  p.FillRect({b.x + b.width * 0.47f, b.y + b.height * 0.14f, b.width * 0.06f, b.height * 0.2f}, Paint::Solid(hole));
}

void DrawPlay(Painter& p, const Rect& b, const Paint& paint) {
  Vec2 pts[3] = {At(b, 0.18f, 0.05f), At(b, 0.18f, 0.95f), At(b, 0.92f, 0.5f)};
  p.FillPolygon(pts, paint);
}

void DrawCheck(Painter& p, const Rect& b, const Paint& paint) {
  Vec2 pts[3] = {At(b, 0.1f, 0.52f), At(b, 0.4f, 0.2f), At(b, 0.9f, 0.82f)};
  StrokeStyle s;
  s.width = b.width * 0.16f;
  p.StrokePolyline(pts, s, paint);
}

void DrawCross(Painter& p, const Rect& b, const Paint& paint) {
  float r = b.width * 0.09f;
  p.FillCapsule(At(b, 0.18f, 0.18f), At(b, 0.82f, 0.82f), r, paint);
  p.FillCapsule(At(b, 0.18f, 0.82f), At(b, 0.82f, 0.18f), r, paint);
}

// Samples a closed heart curve; i stops at 47 because 48 would repeat the first point. Dividing by
// 34 fits it in the box: x reaches 16, giving 0.5 + 16/34 = 0.97, and the bottom tip is y = -17,
// giving 0.05.
void DrawHeart(Painter& p, const Rect& b, const Paint& paint) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 48; ++i) {
    float t = 2.0f * kPi * static_cast<float>(i) / 48.0f;
    float x = 16.0f * std::pow(std::sin(t), 3.0f);
    float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    pts.push_back(At(b, 0.5f + x / 34.0f, 0.55f + y / 34.0f));
  }
  p.FillPolygon(pts, paint);
}

// The transparent comparator std::less<> lets Find search with a string_view without building a
// string.
std::map<std::string, VectorSpriteDraw, std::less<>>& Registry() {
  static std::map<std::string, VectorSpriteDraw, std::less<>> sprites = {
      {"Circle", DrawCircle}, {"Star", DrawStar},   {"Coin", DrawCoin},   {"Lock", DrawLock},
      {"Play", DrawPlay},     {"Check", DrawCheck}, {"Cross", DrawCross}, {"Heart", DrawHeart},
  };
  return sprites;
}

}  // namespace

// A name already present is replaced in place, built-in ones included, so a pointer obtained
// earlier from Find then draws the new sprite.
void VectorSprites::Register(const std::string& name, VectorSpriteDraw draw) { Registry()[name] = std::move(draw); }

const VectorSpriteDraw* VectorSprites::Find(std::string_view name) {
  auto& r = Registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : &it->second;
}

}  // namespace engine
