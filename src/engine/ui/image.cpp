/*
 * Draws a rectangle, a rounded rectangle or a named sprite inside the element's box, whole or in
 * part. Draw takes the box from ShapeBox, builds the paint from colour, tint and gradient, then
 * follows one of three paths: sprite, whole rectangle or filled part. ClipToFill cuts a convex
 * outline with half planes and serves both the side-filled sprite and the filled rectangle. Shapes
 * stay in the element's local space, while the sprite's clip rectangle is in pixels.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vector_sprites.h"

namespace engine {

namespace {

// Keeps the part of a polygon where Dot(n, p) >= k (one Sutherland–Hodgman step).
std::vector<Vec2> ClipHalfPlane(const std::vector<Vec2>& poly, Vec2 n, float k) {
  // Points exactly on the line are kept. An empty polygon skips the loop, so the modulo never
  // meets a zero count and a second cut of an empty wedge stays empty.
  std::vector<Vec2> out;
  size_t count = poly.size();
  for (size_t i = 0; i < count; ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % count];
    float da = Vec2::Dot(n, a) - k, db = Vec2::Dot(n, b) - k;
    if (da >= 0) out.push_back(a);
    // The signs differ here, so da - db cannot be zero. With da = 3 and db = -1 the crossing lies
    // 3/4 of the way from a to b.
    if ((da >= 0) != (db >= 0)) out.push_back(Vec2::Lerp(a, b, da / (da - db)));
  }
  return out;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

Rect Image::ShapeBox() const {
  Rect r = rectTransform()->rect();
  if (!preserveAspect || sprite.empty()) return r;
  // A 200 by 100 rectangle gives a 100 by 100 square, moved right by 50 to stay centred.
  float side = std::fmin(r.width, r.height);
  return {r.x + (r.width - side) * 0.5f, r.y + (r.height - side) * 0.5f, side, side};
}

std::vector<std::vector<Vec2>> Image::ClipToFill(const std::vector<Vec2>& outline) const {
  float amount = Clamp01(fillAmount);
  if (type != ImageType::Filled || amount >= 1.0f) return {outline};
  if (amount <= 0.0f) return {};
  Rect r = ShapeBox();
  std::vector<std::vector<Vec2>> pieces;
  // A cut can leave fewer than three points, which enclose no area, so such a piece is dropped and
  // the result may be empty.
  auto keep = [&](std::vector<Vec2> p) {
    if (p.size() >= 3) pieces.push_back(std::move(p));
  };
  switch (fillMethod) {
    // Negating both the normal and the limit turns "at least" into "at most". With r.x = -50,
    // width 100 and amount 0.25, origin 1 keeps x >= 25 and other origins keep x <= -25.
    case FillMethod::Horizontal:
      if (fillOrigin == 1)
        keep(ClipHalfPlane(outline, {1, 0}, r.x + r.width * (1 - amount)));
      else
        keep(ClipHalfPlane(outline, {-1, 0}, -(r.x + r.width * amount)));
      break;
    case FillMethod::Vertical:
      if (fillOrigin == 1)
        keep(ClipHalfPlane(outline, {0, 1}, r.y + r.height * (1 - amount)));
      else
        keep(ClipHalfPlane(outline, {0, -1}, -(r.y + r.height * amount)));
      break;
    case FillMethod::Radial360: {
      static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
      // The double modulo also brings negative origins into 0..3: -1 picks the last entry.
      float start = kStart[((fillOrigin % 4) + 4) % 4];
      float sweep = 360.0f * amount;
      // Counter-clockwise interval [from, from + sweep], cut into wedges of at most 90 degrees.
      float from = fillClockwise ? start - sweep : start;
      Vec2 c = r.Center();
      // A wedge is the overlap of two half planes, which cannot describe an angle above 180
      // degrees, so a wide sweep has to be split. Amount 0.6 sweeps 216 degrees and gives three
      // wedges of 72.
      int n = static_cast<int>(std::ceil(sweep / 90.0f));
      for (int i = 0; i < n; ++i) {
        float a0 = from + sweep * static_cast<float>(i) / static_cast<float>(n);
        float a1 = from + sweep * static_cast<float>(i + 1) / static_cast<float>(n);
        Vec2 d0 = Vec2::Right().Rotated(a0), d1 = Vec2::Right().Rotated(a1);
        // Left of d0 and right of d1.
        Vec2 n0{-d0.y, d0.x}, n1{d1.y, -d1.x};
        std::vector<Vec2> p = ClipHalfPlane(outline, n0, Vec2::Dot(n0, c));
        keep(ClipHalfPlane(p, n1, Vec2::Dot(n1, c)));
      }
      break;
    }
  }
  return pieces;
}

void Image::Draw(Painter& painter, float /*pixelsPerUnit*/) {
  Rect box = ShapeBox();
  if (box.width <= 0 || box.height <= 0) return;
  Color base = TintedColor();
  Paint paint = useGradient ? Paint::Linear({0, box.y + box.height}, {0, box.y}, Multiply(gradientTop, base),
                                            Multiply(gradientBottom, base))
                            : Paint::Solid(base);
  bool filled = type == ImageType::Filled && fillAmount < 1.0f;

  if (!sprite.empty()) {
    const VectorSpriteDraw* draw = VectorSprites::Find(sprite);
    if (!draw) return;  // an unknown sprite draws nothing, like a missing texture
    bool clipFill = filled && fillMethod != FillMethod::Radial360;
    if (clipFill) {
      // Sprites are arbitrary drawings: a side fill clips them by the filled part's pixel bounds.
      auto pieces = ClipToFill({{box.x, box.y},
                                {box.x, box.y + box.height},
                                {box.x + box.width, box.y + box.height},
                                {box.x + box.width, box.y}});
      // Leaving before the clip is pushed keeps PushClipRect and PopClipRect paired.
      if (pieces.empty()) return;
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      // A side fill yields at most one piece, so pieces[0] is all of it. The corners are
      // transformed before they are bounded, because a rotation changes which of them lie
      // outermost.
      for (Vec2 p : pieces[0]) {
        Vec2 q = painter.transform().Apply(p);
        x0 = std::fmin(x0, q.x), y0 = std::fmin(y0, q.y), x1 = std::fmax(x1, q.x), y1 = std::fmax(y1, q.y);
      }
      painter.PushClipRect({x0, y0, x1 - x0, y1 - y0});
    }
    (*draw)(painter, box, paint);
    if (clipFill) painter.PopClipRect();
    return;
  }

  // Corners larger than half the shorter side would overlap, so a 100 by 40 box allows a radius of
  // at most 20.
  float radius = Clamp(cornerRadius, 0.0f, std::fmin(box.width, box.height) * 0.5f);
  std::vector<Vec2> outline = radius > 0 ? painter.RoundedRectPoints(box, radius)
                                         : std::vector<Vec2>{{box.x, box.y},
                                                             {box.x + box.width, box.y},
                                                             {box.x + box.width, box.y + box.height},
                                                             {box.x, box.y + box.height}};
  if (!filled) {
    if (radius > 0)
      painter.FillRoundedRect(box, radius, paint);
    else
      painter.FillRect(box, paint);
    if (outlineWidth > 0) {
      float w = std::fmin(outlineWidth, std::fmin(box.width, box.height) * 0.5f);
      // Moving the path in by half the line width keeps the stroke inside the edge: a width of 4
      // on a 100 wide box strokes a 96 wide path, and a radius of 10 becomes 8.
      Rect inset{box.x + w * 0.5f, box.y + w * 0.5f, box.width - w, box.height - w};
      painter.StrokeRoundedRect(inset, std::fmax(radius - w * 0.5f, 0.0f), w,
                                Paint::Solid(Multiply(outlineColor, Color{1, 1, 1, tint.a})));
    }
    return;
  }
  std::vector<std::vector<Vec2>> pieces = ClipToFill(outline);
  if (pieces.empty()) return;
  painter.FillContours(pieces, paint);
  // Several pieces are wedges with shared edges, and stroking each one would draw lines across the
  // inside of the shape.
  if (outlineWidth > 0 && pieces.size() == 1)
    painter.StrokePolygon(pieces[0], outlineWidth, Paint::Solid(Multiply(outlineColor, Color{1, 1, 1, tint.a})));
}

}  // namespace engine
