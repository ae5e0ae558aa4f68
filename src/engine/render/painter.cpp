/*
 * Builds shapes as polygons and fills them into a Framebuffer. Public fills and strokes make
 * contours in local space, the current transform takes them to pixels, and FillPixelContours clips
 * their bounds, prepares a colour source and runs the rasterizer. Transform and opacity live in a
 * state that Save and Restore stack, while clip rectangles have a stack of their own in pixel
 * space. Scratch buffers and gradient tables are kept per thread and reused between shapes.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/render/rasterizer.h"
#include "engine/render/saturating_cast.h"

namespace engine {

namespace {

// One scratch rasterizer: its buffers grow to the largest shape once and are then reused.
Rasterizer& Scratch() {
  // Per thread, so painters on different threads do not share buffers. A Begin, AddContour and
  // Fill sequence has to finish before the next one starts.
  static thread_local Rasterizer rasterizer;
  return rasterizer;
}

// Largest length a unit local vector can take under the transform.
float MaxScale(const Mat23& m) {
  // (a, b) and (c, d) are where the unit x and y axes land; translation plays no part. Scaling by
  // 2 and 3 gives 3.
  float sx = std::sqrt(m.a * m.a + m.b * m.b);
  float sy = std::sqrt(m.c * m.c + m.d * m.d);
  return std::max(sx, sy);
}

// Vertices sit slightly outside the curve so the polygon's area equals the true shape's.
float AreaKeepingScale(int fullCircleSegments) {
  float n = static_cast<float>(fullCircleSegments);
  // A regular n-gon of radius R has area n/2 * R^2 * sin(2 pi / n); setting that equal to pi * r^2
  // gives R / r. For 8 segments it is about 1.054. Below 3 segments the sine is no longer
  // positive, so callers pass 3 or more.
  return std::sqrt(2.0f * kPi / (n * std::sin(2.0f * kPi / n)));
}

// Appends segments + 1 points, both ends included; `segments` must be positive. The scale is that
// of the full circle this arc belongs to: 4 segments over a quarter turn count as 16.
void AppendArc(std::vector<Vec2>& out, Vec2 c, Vec2 radii, float fromRad, float toRad, int segments) {
  float sweep = std::fabs(toRad - fromRad);
  // A sweep of nothing has no segment count of its own: it takes the coarsest.
  int full = sweep > 0.0f ? RoundToInt(segments * 2.0f * kPi / sweep, 3) : 3;
  radii = radii * AreaKeepingScale(std::max(3, full));
  for (int i = 0; i <= segments; ++i) {
    float t = fromRad + (toRad - fromRad) * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({c.x + std::cos(t) * radii.x, c.y + std::sin(t) * radii.y});
  }
}

// Rounds to nearest, so 0.5 becomes 128.
uint32_t ToByte(float v) { return static_cast<uint32_t>(Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

namespace {

// The 256 premultiplied colours of a gradient, t = i / 255, and whether all of them are opaque.
// Art repeats the same gradients on every frame, so tables are kept in slots found by a hash
// of the exact bits of their stops; a different gradient in the same slot replaces it.
struct GradientEntry {
  // An unused slot has no stops, so it cannot match a paint that has some. Callers must pass at
  // least one stop, or the empty table would be taken as a hit.
  std::vector<GradientStop> stops;
  std::array<uint32_t, 256> table;
  bool opaque = false;
};

// The returned reference holds until a later call on the same thread puts another gradient in the
// slot, so it is used at once and not stored.
const GradientEntry& GradientTable(const Paint& paint) {
  constexpr size_t kSlots = 128;
  static thread_local std::vector<GradientEntry> slots(kSlots);
  const size_t bytes = paint.stops.size() * sizeof(GradientStop);
  const unsigned char* raw = reinterpret_cast<const unsigned char*>(paint.stops.data());
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < bytes; ++i) h = (h ^ raw[i]) * 1099511628211ull;
  GradientEntry& e = slots[(h ^ (h >> 29)) % kSlots];
  // The hash only picks the slot; the full comparison decides. Two gradients sharing a slot cost
  // rebuilding, not wrong colours. Sizes are compared first, which keeps memcmp within both
  // arrays.
  if (e.stops.size() == paint.stops.size() && std::memcmp(e.stops.data(), raw, bytes) == 0) return e;
  e.stops = paint.stops;
  e.opaque = true;
  for (int i = 0; i < 256; ++i) {
    e.table[i] = PremultipliedPixel(paint.ColorAt(static_cast<float>(i) / 255.0f));
    // One entry below full alpha clears the flag for the whole table.
    e.opaque = e.opaque && (e.table[i] >> 24) == 255;
  }
  return e;
}

}  // namespace

uint32_t PremultipliedPixel(Color c) {
  float a = Clamp01(c.a);
  // Colour is multiplied by alpha before rounding: red at alpha 0.5 becomes R 128, A 128.
  return PackRgba8(ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a));
}

Color UnpremultipliedColor(uint32_t p) {
  float a = static_cast<float>(p >> 24) / 255.0f;
  // At zero alpha the colour is lost, and dividing by it must be avoided.
  if (a <= 0.0f) return {0, 0, 0, 0};
  // The cap keeps a channel at 1 when its byte is larger than the alpha byte.
  auto ch = [&](int shift) { return std::min(1.0f, static_cast<float>((p >> shift) & 0xFF) / 255.0f / a); };
  return {ch(0), ch(8), ch(16), a};
}

void Framebuffer::Resize(int w, int h) {
  width = std::max(0, w);
  height = std::max(0, h);
  // Clears everything even when the size is unchanged. The cast makes the product size_t, so large
  // images do not overflow int.
  pixels.assign(static_cast<size_t>(width) * height, 0u);
}

void Framebuffer::Fill(Color c) { std::fill(pixels.begin(), pixels.end(), PremultipliedPixel(c)); }

// ---- Paint ----

namespace {
std::vector<GradientStop> SortedStops(std::vector<GradientStop> stops) {
  // ColorAt needs ascending offsets. Stability keeps stops at the same offset in authored order,
  // which makes a hard edge: with red at 0 and 0.5, then blue at 0.5 and 1, 0.5 is red and 0.6 is
  // blue.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
  return stops;
}
}  // namespace

Paint Paint::Linear(Vec2 start, Vec2 end, std::vector<GradientStop> stops) {
  Paint p;
  p.kind = Kind::Linear;
  p.start = start;
  p.end = end;
  p.stops = SortedStops(std::move(stops));
  // The plain colour serves as the fallback when there are no stops to interpolate.
  if (!p.stops.empty()) p.color = p.stops.front().color;
  return p;
}

Paint Paint::Radial(Vec2 center, float radius, std::vector<GradientStop> stops) {
  Paint p;
  p.kind = Kind::Radial;
  p.center = center;
  p.radius = radius;
  p.stops = SortedStops(std::move(stops));
  if (!p.stops.empty()) p.color = p.stops.front().color;
  return p;
}

Color Paint::ColorAt(float t) const {
  if (kind == Kind::Solid || stops.empty()) return color;
  // Outside the stops the end colours extend; there is no repeat.
  if (t <= stops.front().offset) return stops.front().color;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].offset) {
      float span = stops[i].offset - stops[i - 1].offset;
      // Between stops at 0.2 and 0.6, t = 0.3 gives f = 0.25. Nearly coincident stops take the
      // later colour instead of dividing by almost zero.
      float f = span > 1e-6f ? (t - stops[i - 1].offset) / span : 1.0f;
      return Color::Lerp(stops[i - 1].color, stops[i].color, f);
    }
  }
  return stops.back().color;
}

Paint Paint::Tinted(Color tint) const {
  // Works on a copy, so a shared paint can be tinted for each draw.
  Paint p = *this;
  auto mul = [&](Color c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; };
  p.color = mul(p.color);
  for (auto& s : p.stops) s.color = mul(s.color);
  return p;
}

// ---- Painter state ----

Painter::Painter(Framebuffer& target) : target_(target) {}

void Painter::Clear(Color c) { target_.Fill(c); }

// Stores transform and opacity but not the clip stack, which needs its own PopClipRect.
void Painter::Save() { saved_.push_back(state_); }

void Painter::Restore() {
  // A Restore without a matching Save leaves the state alone.
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
}

void Painter::PushClipRect(Rect r) {
  // Each entry is already intersected with the one below, so nesting can only shrink the clip and
  // popping needs no recomputation. Pushing (80, 80, 50, 50) inside a 100 x 100 clip leaves (80,
  // 80, 20, 20); no overlap leaves a size of zero. The transform is not applied.
  Rect cur = clipRect();
  float x0 = std::max(cur.x, r.x), y0 = std::max(cur.y, r.y);
  float x1 = std::min(cur.x + cur.width, r.x + r.width), y1 = std::min(cur.y + cur.height, r.y + r.height);
  clips_.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
}

void Painter::PopClipRect() {
  if (!clips_.empty()) clips_.pop_back();
}

Rect Painter::clipRect() const {
  if (!clips_.empty()) return clips_.back();
  return {0, 0, static_cast<float>(target_.width), static_cast<float>(target_.height)};
}

// ---- geometry ----

int Painter::CircleSegments(float localRadius) const {
  // The radius is measured in pixels, so a shape drawn larger gets more segments.
  float r = std::fabs(localRadius) * MaxScale(state_.transform);
  if (!(r > 0.0f)) return 8;
  // Keep the chord within a fifth of a pixel of the true curve.
  float tol = 0.1f;
  // Smaller circles would push the acos argument to 0 and below, finally out of its range.
  if (r <= tol) return 8;
  // A chord spanning angle s strays from the arc by r * (1 - cos(s / 2)); solving for the
  // tolerance gives the step. A 10 pixel radius gives about 0.283 radians and so 23 segments.
  float step = 2.0f * std::acos(1.0f - tol / r);
  int n = CeilToInt(2.0f * kPi / step, 512);
  return std::clamp(n, 8, 512);
}

std::vector<Vec2> Painter::EllipsePoints(Vec2 c, Vec2 radii) const {
  std::vector<Vec2> out;
  // The longer radius sets the count for both axes.
  int n = CircleSegments(std::max(std::fabs(radii.x), std::fabs(radii.y)));
  out.reserve(n);
  radii = radii * AreaKeepingScale(n);
  // Stops one step short of a full turn: the first point is not repeated.
  for (int i = 0; i < n; ++i) {
    float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({c.x + std::cos(t) * radii.x, c.y + std::sin(t) * radii.y});
  }
  return out;
}

std::vector<Vec2> Painter::RoundedRectPoints(Rect r, float radius) const {
  std::vector<Vec2> out;
  float w = std::fabs(r.width), h = std::fabs(r.height);
  // Negative sizes are normalised, so the corners below are always the minimum and maximum ones.
  float x0 = std::min(r.x, r.x + r.width), y0 = std::min(r.y, r.y + r.height);
  // The radius is held to half the shorter side: a 10 x 4 rectangle asked for radius 5 gets 2,
  // which makes its short ends round.
  float rad = Clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  if (rad <= 1e-6f) {
    out = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
    return out;
  }
  int quarter = std::max(2, CircleSegments(rad) / 4);
  out.reserve(static_cast<size_t>(quarter + 1) * 4);
  // The arcs follow one another in rising angle, and joining the end of one to the start of the
  // next supplies the straight sides. The winding matches EllipsePoints and the square-cornered
  // case above.
  AppendArc(out, {x0 + w - rad, y0 + rad}, {rad, rad}, -kPi * 0.5f, 0.0f, quarter);
  AppendArc(out, {x0 + w - rad, y0 + h - rad}, {rad, rad}, 0.0f, kPi * 0.5f, quarter);
  AppendArc(out, {x0 + rad, y0 + h - rad}, {rad, rad}, kPi * 0.5f, kPi, quarter);
  AppendArc(out, {x0 + rad, y0 + rad}, {rad, rad}, kPi, kPi * 1.5f, quarter);
  return out;
}

std::vector<Vec2> Painter::CapsulePoints(Vec2 a, Vec2 b, float radius) const {
  std::vector<Vec2> out;
  radius = std::fabs(radius);
  Vec2 d = b - a;
  // When both ends coincide the direction is arbitrary, and the two half circles form a full one.
  float ang = d.SqrLength() > 1e-12f ? std::atan2(d.y, d.x) : 0.0f;
  int half = std::max(4, CircleSegments(radius) / 2);
  // The half circle around b faces away from a, the next one around a faces away from b; the sides
  // are the joins between them.
  AppendArc(out, b, {radius, radius}, ang - kPi * 0.5f, ang + kPi * 0.5f, half);
  AppendArc(out, a, {radius, radius}, ang + kPi * 0.5f, ang + kPi * 1.5f, half);
  return out;
}

std::vector<Vec2> Painter::ToPixels(std::span<const Vec2> points) const {
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (Vec2 p : points) out.push_back(state_.transform.Apply(p));
  return out;
}

// ---- fills ----

void Painter::FillPixelContours(std::span<const std::vector<Vec2>> contours, const Paint& paint,
                                const PixelSource* custom) {
  // Expects contours already in pixels. When `custom` is given it supplies the colours and `paint`
  // is ignored; opacity applies in both cases.
  if (state_.opacity <= 0.0f || target_.width == 0 || target_.height == 0) return;
  // Bounding box of the shape within the clip.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const auto& c : contours) {
    if (c.size() < 3) continue;
    for (Vec2 p : c) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // a broken shape draws nothing
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  }
  // Still inverted when no contour had three points, so there is nothing to fill.
  if (minX > maxX) return;
  Rect clip = clipRect();
  // Clip edges are rounded outwards to whole pixels and held inside the target: a clip from 10.4
  // to 20.2 covers columns 10 to 20.
  int cx0 = std::max(0, FloorToInt(clip.x));
  int cy0 = std::max(0, FloorToInt(clip.y));
  int cx1 = std::min(target_.width, CeilToInt(clip.x + clip.width));
  int cy1 = std::min(target_.height, CeilToInt(clip.y + clip.height));
  // Left of the box still matters (coverage carries to the right), so x starts at the clip.
  int bx0 = std::max(cx0, FloorToInt(minX));
  int by0 = std::max(cy0, FloorToInt(minY));
  int bx1 = std::min(cx1, CeilToInt(maxX) + 1);
  int by1 = std::min(cy1, CeilToInt(maxY) + 1);
  if (bx1 <= bx0 || by1 <= by0) return;

  Rasterizer& r = Scratch();
  r.Begin(bx0, by0, bx1, by1);
  // All contours go into the same pass, so an inner contour can act on the outer one.
  for (const auto& c : contours) r.AddContour(c);

  PixelSource src;
  if (custom) {
    src = *custom;
  } else if (paint.kind == Paint::Kind::Solid || paint.stops.size() < 2) {
    src.solid = PremultipliedPixel(paint.kind == Paint::Kind::Solid || paint.stops.empty() ? paint.color
                                                                                           : paint.stops[0].color);
  } else {
    const GradientEntry& gradient = GradientTable(paint);
    const uint32_t* table = gradient.table.data();
    src.table = table;
    src.tableOpaque = gradient.opaque;
    // Gradients are defined in local space: map pixel centres back through the inverse.
    Mat23 inv = state_.transform.Inverse();
    if (paint.kind == Paint::Kind::Linear) {
      Vec2 d = paint.end - paint.start;
      float len2 = d.SqrLength();
      if (len2 < 1e-12f) {
        // Start and end coincide, so there is no axis to project on: the colour at t = 1 fills the
        // shape.
        src.solid = table[255];
      } else {
        src.kind = PixelSource::Kind::Linear;
        Vec2 g = d / len2;  // t = dot(local - start, g)
        // Putting the inverse transform into the dot product makes t linear in the pixel position:
        // ux * x + uy * y + u0. From (10, 0) to (30, 0) without a transform, ux is 0.05 and u0 is
        // -0.5, so x = 20 gives 0.5.
        src.ux = g.x * inv.a + g.y * inv.b;
        src.uy = g.x * inv.c + g.y * inv.d;
        src.u0 = g.x * (inv.tx - paint.start.x) + g.y * (inv.ty - paint.start.y);
      }
    } else {
      float rad = std::fabs(paint.radius);
      if (rad < 1e-12f) {
        // With no radius each point lies beyond the rim, hence the last colour.
        src.solid = table[255];
      } else {
        src.kind = PixelSource::Kind::Radial;
        // Dividing by the radius maps pixels to (u, v) with length 0 at the centre and 1 at the
        // rim. For centre (50, 50) and radius 20, pixel position (60, 50) gives u = 0.5, v = 0.
        float k = 1.0f / rad;
        src.ux = inv.a * k;
        src.uy = inv.c * k;
        src.u0 = (inv.tx - paint.center.x) * k;
        src.vx = inv.b * k;
        src.vy = inv.d * k;
        src.v0 = (inv.ty - paint.center.y) * k;
      }
    }
  }
  r.Fill(target_, src, state_.opacity);
}

namespace {
// Pixel-space copies of the contours being filled, kept between shapes so a frame of small
// shapes does not allocate for each one.
std::vector<std::vector<Vec2>>& PixelScratch(size_t count) {
  static thread_local std::vector<std::vector<Vec2>> scratch;
  // Only ever grows, so entries may hold points of an earlier shape: callers clear the ones they
  // use and pass on no more than `count`. The reference must not be kept across another call.
  if (scratch.size() < count) scratch.resize(count);
  return scratch;
}
}  // namespace

void Painter::FillPolygon(std::span<const Vec2> points, const Paint& paint) {
  if (points.size() < 3) return;
  // The buffer is shared by the thread, so `points` must not refer to it.
  std::vector<Vec2>& px = PixelScratch(1)[0];
  px.clear();
  for (Vec2 p : points) px.push_back(state_.transform.Apply(p));
  FillPixelContours(std::span<const std::vector<Vec2>>(&px, 1), paint);
}

void Painter::FillContours(std::span<const std::vector<Vec2>> contours, const Paint& paint) {
  std::vector<std::vector<Vec2>>& px = PixelScratch(contours.size());
  for (size_t i = 0; i < contours.size(); ++i) {
    px[i].clear();
    for (Vec2 p : contours[i]) px[i].push_back(state_.transform.Apply(p));
  }
  // The span is cut to the current count, since the scratch list can be longer.
  FillPixelContours(std::span<const std::vector<Vec2>>(px.data(), contours.size()), paint);
}

void Painter::FillRect(Rect r, const Paint& paint) {
  // A negative width or height only reverses the order of the corners.
  Vec2 pts[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  FillPolygon(pts, paint);
}

void Painter::FillCircle(Vec2 c, float radius, const Paint& paint) { FillEllipse(c, {radius, radius}, paint); }

void Painter::FillEllipse(Vec2 c, Vec2 radii, const Paint& paint) {
  // The negated test also turns away NaN radii.
  if (!(std::fabs(radii.x) > 0.0f) || !(std::fabs(radii.y) > 0.0f)) return;
  FillPolygon(EllipsePoints(c, radii), paint);
}

void Painter::FillRoundedRect(Rect r, float cornerRadius, const Paint& paint) {
  FillPolygon(RoundedRectPoints(r, cornerRadius), paint);
}

void Painter::FillCapsule(Vec2 a, Vec2 b, float radius, const Paint& paint) {
  // Without a radius the capsule has no area, whatever its length.
  if (!(std::fabs(radius) > 0.0f)) return;
  FillPolygon(CapsulePoints(a, b, radius), paint);
}

void Painter::DrawImage(const Framebuffer& image, Rect d) {
  if (image.width <= 0 || image.height <= 0 || d.width == 0.0f || d.height == 0.0f) return;
  if (&image == &target_) return;  // drawing an image into itself would read what it writes
  if (state_.opacity <= 0.0f) return;
  // Negative sizes are allowed and mirror the image, because the mapping below divides by the
  // signed width and height.
  Vec2 quad[4] = {{d.x, d.y}, {d.x + d.width, d.y}, {d.x + d.width, d.y + d.height}, {d.x, d.y + d.height}};
  std::vector<Vec2> px = ToPixels(quad);
  // Image pixel (u, v) from framebuffer pixel: undo the transform, then the dest rectangle.
  Mat23 toImage = Mat23{static_cast<float>(image.width) / d.width,
                        0,
                        0,
                        static_cast<float>(image.height) / d.height,
                        -d.x * static_cast<float>(image.width) / d.width,
                        -d.y * static_cast<float>(image.height) / d.height} *
                  state_.transform.Inverse();
  PixelSource src;
  src.kind = PixelSource::Kind::Image;
  src.image = &image;
  // These pick out the rows of toImage, giving u and v as linear functions of the pixel position.
  // A 64-wide image in a 128-wide rectangle at x = 10 has scale 0.5 and offset -5, so local x = 74
  // reads column 32.
  src.ux = toImage.a;
  src.uy = toImage.c;
  src.u0 = toImage.tx;
  src.vx = toImage.b;
  src.vy = toImage.d;
  src.v0 = toImage.ty;
  // The white paint is just a required argument; the image source takes its place.
  FillPixelContours(std::span<const std::vector<Vec2>>(&px, 1), Paint::Solid({1, 1, 1, 1}), &src);
}

// ---- outlines as rings (outer contour + reversed inner contour) ----

void Painter::StrokeCircle(Vec2 c, float radius, float width, const Paint& paint) {
  StrokeEllipse(c, {radius, radius}, width, paint);
}

void Painter::StrokeEllipse(Vec2 c, Vec2 radii, float width, const Paint& paint) {
  // Half the width goes to each side of the outline: radius 3 with width 2 fills between 2 and 4.
  float hw = std::fabs(width) * 0.5f;
  if (hw <= 0.0f) return;
  Vec2 outerR{std::fabs(radii.x) + hw, std::fabs(radii.y) + hw};
  std::vector<Vec2> contours[2];
  contours[0] = EllipsePoints(c, outerR);
  Vec2 innerR{std::fabs(radii.x) - hw, std::fabs(radii.y) - hw};
  // When the stroke reaches the centre on either axis there is no hole: the second contour stays
  // empty and a full ellipse is filled.
  if (innerR.x > 0.0f && innerR.y > 0.0f) {
    contours[1] = EllipsePoints(c, innerR);
    // The points come with the same winding as the outer ring, so they are reversed to cut a hole
    // instead of adding area.
    std::reverse(contours[1].begin(), contours[1].end());
  }
  FillContours(contours, paint);
}

void Painter::StrokeRoundedRect(Rect r, float cornerRadius, float width, const Paint& paint) {
  float hw = std::fabs(width) * 0.5f;
  if (hw <= 0.0f) return;
  float x0 = std::min(r.x, r.x + r.width), y0 = std::min(r.y, r.y + r.height);
  float w = std::fabs(r.width), h = std::fabs(r.height);
  // Clamped before the offsets are applied, so both rings derive from the radius the outline
  // really has.
  float rad = Clamp(cornerRadius, 0.0f, std::min(w, h) * 0.5f);
  std::vector<Vec2> contours[2];
  // Moving the radius with the edge keeps the band even around corners: 100 x 40 with radius 8 and
  // width 4 gives 104 x 44 with radius 10 outside and 96 x 36 with radius 6 inside. A
  // square-cornered outline therefore gets outer corners rounded by half the width.
  contours[0] = RoundedRectPoints({x0 - hw, y0 - hw, w + 2 * hw, h + 2 * hw}, rad + hw);
  if (w > 2 * hw && h > 2 * hw) {
    contours[1] = RoundedRectPoints({x0 + hw, y0 + hw, w - 2 * hw, h - 2 * hw}, std::max(0.0f, rad - hw));
    std::reverse(contours[1].begin(), contours[1].end());
  }
  FillContours(contours, paint);
}

void Painter::StrokePolygon(std::span<const Vec2> points, float width, const Paint& paint) {
  StrokeStyle s;
  s.width = width;
  // Closing joins the last point back to the first, so callers do not repeat it, and the miter
  // join keeps corners pointed.
  s.closed = true;
  s.join = LineJoin::Miter;
  StrokePolyline(points, s, paint);
}

}  // namespace engine
