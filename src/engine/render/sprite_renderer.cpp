/*
 * Places a sprite in the world: the box, the sliced drawing and the electric bolt share one drawn
 * size, so they stretch together. Rendering enters the object's local space, applies the flips,
 * draws the sprite and then lays the bolt over it. The bounds repeat that chain with a matrix, so
 * a change to one order needs the same change in the other.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/transform.h"
#include "engine/render/saturating_cast.h"

namespace engine {

Vec2 SpriteRenderer::drawnSize() const {
  if (!sprite_) return {};
  return drawMode == SpriteDrawMode::Sliced ? size : sprite_->size;
}

Rect SpriteRenderer::bounds() const {
  Vec2 p = transform()->position();
  if (!sprite_) return {p.x, p.y, 0, 0};
  Rect r = sprite_->LocalBounds(drawnSize());
  // The flip is the rightmost factor, so it mirrors about the pivot before the transform acts: x
  // from -0.2 to 0.8 becomes -0.8 to 0.2. Rotation can make any corner the extreme one, hence all
  // four are compared.
  Mat23 m = transform()->LocalToWorld() * Mat23{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
  Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                     m.Apply({r.x + r.width, r.y + r.height})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vec2 c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// A bolt along the drawn width: a jagged line re-drawn about 20 times a second, its kinks per
// world unit of "_scale" and its phase from "_timeOffset", so neighbouring arcs never flicker
// in step.
void DrawElectricArc(Painter& p, Rect r, const MaterialValues& m, double time, Color tint) {
  float length = std::max(0.1f, m.GetFloat("_scale", r.width));
  float phase = m.GetFloat("_timeOffset", 0.0f);
  // The fmod keeps the value within an int however long time runs; a phase of 1 is one redraw
  // ahead.
  uint32_t tick = static_cast<uint32_t>(FloorToInt(std::fmod(time * 20.0 + phase, 1 << 30)));
  int kinks = std::clamp(SaturatingInt(length * 3.0f, 3), 3, 64);
  float midY = r.y + r.height * 0.5f;
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= kinks; ++i) {
      // Kinks stop at 64, so adding 101 gives the second pass indices, and so a line, of its own.
      uint32_t h = (tick * 2654435761u) ^ (static_cast<uint32_t>(i + pass * 101) * 40503u);
      h ^= h >> 15;
      h *= 0x2c1b3c6du;
      h ^= h >> 12;
      float jitter = (static_cast<float>(h & 0xFFFF) / 65535.0f - 0.5f) * r.height * 0.7f;
      if (i == 0 || i == kinks) jitter = 0;
      pts.push_back({r.x + r.width * static_cast<float>(i) / static_cast<float>(kinks), midY + jitter});
    }
    StrokeStyle glow;
    glow.width = r.height * (pass == 0 ? 0.35f : 0.2f);
    p.StrokePolyline(pts, glow, Paint::Solid(Color{0.45f, 0.85f, 1.0f, 0.35f}).Tinted(tint));
    StrokeStyle core;
    core.width = r.height * 0.08f;
    p.StrokePolyline(pts, core, Paint::Solid(Color{0.95f, 1.0f, 1.0f, 1.0f}).Tinted(tint));
  }
}

}  // namespace

void SpriteRenderer::Render(RenderContext& ctx) {
  if (!sprite_ || color.a <= 0.0f) return;
  ctx.UseLocalSpace(*transform());
  if (flipX || flipY) ctx.painter.Concat({flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0});
  if (drawMode == SpriteDrawMode::Sliced)
    sprite_->DrawSliced(ctx.painter, color, size);
  else
    sprite_->Draw(ctx.painter, color);
  if (sprite_->effect == Sprite::Effect::ElectricArc)
    DrawElectricArc(ctx.painter, sprite_->LocalBounds(drawnSize()), material(), ctx.time, color);
}

}  // namespace engine
