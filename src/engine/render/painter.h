#pragma once
// The 2D drawing API every drawing in the game goes through: filled shapes with anti-aliased
// edges, strokes, gradients, clipping and text, painted into a Framebuffer.
//
// Coordinates: every point handed to a Painter goes through its current transform (`transform()`,
// "local → pixel"), landing in pixel space: origin at the top-left of the framebuffer, x to the
// right, y DOWN, one unit per pixel. The camera sets a world → pixel transform (with a y flip);
// the interface canvas sets its own. Identity = draw straight in pixels.
//
// Colours are engine::Color (straight alpha, 0..1, sRGB values blended as they are). Coverage
// is computed exactly per pixel (area of the shape inside the pixel square), shapes use the
// non-zero rule: overlapping contours with the same winding add up, opposite winding cuts holes
// (rings are built that way).
//
// Typical use:
//   Painter p(framebuffer);
//   p.SetTransform(worldToPixel);
//   p.FillCircle({0, 0}, 1.0f, Paint::Radial({0, 0.3f}, 1.2f, {{0, light}, {1, dark}}));
//   p.StrokeCircle({0, 0}, 1.0f, 0.1f, Paint::Solid(outline));
//   p.DrawText("Level 3", {270, 80}, {.size = 48, .color = white, .bold = true,
//                                      .align = TextAlign::Center});
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/framebuffer.h"

namespace engine {

struct GradientStop {
  float offset = 0.0f;  // 0..1 along the gradient
  Color color{1, 1, 1, 1};
};

// What fills a shape: one colour, or a linear / radial gradient of two or more stops.
// Gradient geometry is given in the painter's local space (the same space as the shape) and is
// fixed at draw time; outside 0..1 the end colours continue.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color color{1, 1, 1, 1};            // Solid
  std::vector<GradientStop> stops{};  // Linear, Radial: sorted by offset
  Vec2 start{}, end{};                // Linear: offset 0 at start, 1 at end
  Vec2 center{};                      // Radial: offset 0 at center ...
  float radius = 1.0f;                // ... 1 at this distance

  static Paint Solid(Color c) {
    Paint p;
    p.color = c;
    return p;
  }
  static Paint Linear(Vec2 start, Vec2 end, std::vector<GradientStop> stops);
  static Paint Radial(Vec2 center, float radius, std::vector<GradientStop> stops);
  // Shorthands for two colours.
  static Paint Linear(Vec2 start, Vec2 end, Color from, Color to) { return Linear(start, end, {{0, from}, {1, to}}); }
  static Paint Radial(Vec2 center, float radius, Color inner, Color outer) {
    return Radial(center, radius, {{0, inner}, {1, outer}});
  }
  // The colour at a gradient offset (the solid colour for Solid).
  Color ColorAt(float offset) const;
  // The same paint with every colour's alpha multiplied and colour multiplied by a tint.
  Paint Tinted(Color tint) const;
};

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Round, Miter, Bevel };

struct StrokeStyle {
  float width = 1.0f;  // in local units (scaled by the transform like the points)
  LineCap cap = LineCap::Round;
  LineJoin join = LineJoin::Round;
  float miterLimit = 4.0f;  // miter joins longer than this many half-widths become bevels
  bool closed = false;      // join the last point back to the first
  // Dashes: dash > 0 or gap > 0 splits the line into pieces of `dash` length separated by `gap`
  // (local units). A zero dash with round caps draws dots of the line's width.
  float dash = 0.0f;
  float gap = 0.0f;
  float dashOffset = 0.0f;  // how far into the pattern the line starts
};

enum class TextAlign { Left, Center, Right };
enum class TextBaseline { Top, Middle, Bottom };

struct TextStyle {
  float size = 16.0f;  // font size in pixels (not scaled by the transform)
  Color color{1, 1, 1, 1};
  bool bold = false;
  TextAlign align = TextAlign::Left;          // where the anchor sits horizontally
  TextBaseline baseline = TextBaseline::Top;  // ... and vertically, for the whole block
  float wrapWidth = 0.0f;                     // pixels; lines break at spaces beyond it; 0 = no wrap
  float lineSpacing = 1.0f;                   // multiple of the font's line height
};

struct PixelSource;

class Painter {
 public:
  explicit Painter(Framebuffer& target);

  Framebuffer& target() { return target_; }

  // Fills the whole framebuffer, ignoring transform, clip and opacity.
  void Clear(Color c);

  // ---- state ----
  const Mat23& transform() const { return state_.transform; }
  void SetTransform(const Mat23& m) { state_.transform = m; }
  // Applies m before the current transform (m maps into the current local space).
  void Concat(const Mat23& m) { state_.transform = state_.transform * m; }
  // Multiplies every drawing's alpha (0..1).
  float opacity() const { return state_.opacity; }
  void SetOpacity(float o) { state_.opacity = Clamp01(o); }
  // Saves / restores the transform and opacity (the clip has its own stack).
  void Save();
  void Restore();

  // Clip rectangles in PIXELS (x, y = top-left corner), each intersected with the one below.
  void PushClipRect(Rect pixelRect);
  void PopClipRect();
  // The current clip in pixels (the whole framebuffer when nothing is pushed).
  Rect clipRect() const;

  // ---- filled shapes ----
  // Any simple polygon, convex or concave (3 or more points; fewer draws nothing).
  void FillPolygon(std::span<const Vec2> points, const Paint& paint);
  // Several contours filled together with the non-zero rule (holes: reversed winding).
  void FillContours(std::span<const std::vector<Vec2>> contours, const Paint& paint);
  void FillRect(Rect r, const Paint& paint);
  void FillCircle(Vec2 center, float radius, const Paint& paint);
  void FillEllipse(Vec2 center, Vec2 radii, const Paint& paint);
  void FillRoundedRect(Rect r, float cornerRadius, const Paint& paint);
  // A stadium: the segment a-b thickened by radius with round ends.
  void FillCapsule(Vec2 a, Vec2 b, float radius, const Paint& paint);

  // ---- strokes and outlines ----
  void StrokePolyline(std::span<const Vec2> points, const StrokeStyle& style, const Paint& paint);
  void StrokePolygon(std::span<const Vec2> points, float width, const Paint& paint);
  void StrokeCircle(Vec2 center, float radius, float width, const Paint& paint);
  void StrokeEllipse(Vec2 center, Vec2 radii, float width, const Paint& paint);
  void StrokeRoundedRect(Rect r, float cornerRadius, float width, const Paint& paint);

  // ---- images ----
  // Draws another framebuffer (a render texture) into dest, in local space: the image's first
  // row goes along dest.y and its last along dest.y + dest.height (negative heights flip it).
  // Sampled bilinearly; opacity and clip apply.
  void DrawImage(const Framebuffer& image, Rect dest);

  // ---- text (DejaVu Sans / Sans Bold found at run time; without them nothing is drawn) ----
  // Draws at the transformed anchor point; returns the block's size in pixels.
  Vec2 DrawText(std::string_view utf8, Vec2 anchor, const TextStyle& style);
  // Size in pixels of the text block DrawText would draw.
  static Vec2 MeasureText(std::string_view utf8, const TextStyle& style);

  // Shape outlines as point lists in local space, flattened finely enough for the current
  // transform. Sprites and strokes reuse them.
  std::vector<Vec2> EllipsePoints(Vec2 center, Vec2 radii) const;
  std::vector<Vec2> RoundedRectPoints(Rect r, float cornerRadius) const;
  std::vector<Vec2> CapsulePoints(Vec2 a, Vec2 b, float radius) const;
  // How many segments a full circle of this local radius needs under the current transform.
  int CircleSegments(float localRadius) const;

 private:
  struct State {
    Mat23 transform;
    float opacity = 1.0f;
  };
  void FillPixelContours(std::span<const std::vector<Vec2>> pixelContours, const Paint& paint,
                         const PixelSource* custom = nullptr);
  std::vector<Vec2> ToPixels(std::span<const Vec2> points) const;

  Framebuffer& target_;
  State state_;
  std::vector<State> saved_;
  std::vector<Rect> clips_;
};

}  // namespace engine
