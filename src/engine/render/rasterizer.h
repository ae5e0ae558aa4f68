#pragma once
// Coverage rasterizer behind the Painter: contours in pixel space are accumulated as signed
// area per cell (each edge adds its exact area contribution to the cells it crosses), and the
// cells an edge touched are listed. Each row is then swept through its touched cells only: the
// running sum is the coverage, constant between touched cells, so the inside of a shape is
// filled as spans. Work grows with the outline's length plus the pixels painted.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/framebuffer.h"

namespace engine {

// What one pixel of a fill looks like: a solid premultiplied pixel, or a 256-entry gradient
// table indexed by t = clamp(u) (linear, u affine in pixel coordinates) or clamp(|(u, v)|)
// (radial, both affine).
struct PixelSource {
  enum class Kind { Solid, Linear, Radial, Image };
  Kind kind = Kind::Solid;
  uint32_t solid = 0;
  const Framebuffer* image = nullptr;  // Image: sampled bilinearly at (u, v) in its pixels
  const uint32_t* table = nullptr;     // 256 premultiplied pixels
  bool tableOpaque = false;            // every table pixel has alpha 255 (inside spans are copies)
  // u = ux * x + uy * y + u0, v = vx * x + vy * y + v0, at pixel centres.
  float ux = 0, uy = 0, u0 = 0;
  float vx = 0, vy = 0, v0 = 0;
};

class Rasterizer {
 public:
  // Starts a shape clipped to the pixel box [x0, x1) x [y0, y1).
  void Begin(int x0, int y0, int x1, int y1);
  // Adds a closed contour (the last point joins the first).
  void AddContour(std::span<const Vec2> points);
  // Blends the accumulated shape into the framebuffer, alpha scaled by opacity (0..1), and
  // clears the accumulation for the next shape.
  void Fill(Framebuffer& target, const PixelSource& source, float opacity);

 private:
  void AddEdge(Vec2 a, Vec2 b);
  void AddClippedEdge(Vec2 a, Vec2 b);

  int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
  std::vector<float> cells_;       // (w_ + 2) * h_
  std::vector<uint64_t> touched_;  // one bit per cell an edge wrote to, wordsPerRow_ per row
  int wordsPerRow_ = 0;
  int yMin_ = 0, yMax_ = -1;  // rows touched
};

// Each 8-bit channel of a packed pixel times a / 255, rounded (a: 0..255).
inline uint32_t ScalePixel(uint32_t c, uint32_t a) {
  uint32_t rb = (c & 0x00FF00FFu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((c >> 8) & 0x00FF00FFu) * a + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// Src-over of a premultiplied pixel with a coverage of 0..255.
inline uint32_t BlendPixel(uint32_t dst, uint32_t src, uint32_t coverage) {
  uint32_t s = ScalePixel(src, coverage);
  return s + ScalePixel(dst, 255 - (s >> 24));
}

// A row of pixels blended with one premultiplied colour through 8-bit coverage (glyph masks):
// out[i] = BlendPixel(out[i], src, coverage[i] * scale >> 8), scale 0..256.
void BlendCoverageRow(uint32_t* out, const uint8_t* coverage, int n, uint32_t src, uint32_t scale);

}  // namespace engine
