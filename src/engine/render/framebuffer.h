#pragma once
// The image every drawing lands in: width x height RGBA8 pixels, row 0 at the top.
//
// Pixels are PREMULTIPLIED alpha (colour channels already multiplied by alpha), packed in one
// uint32 as R | G << 8 | B << 16 | A << 24 (bytes R, G, B, A in memory on little-endian
// machines). Pixel (x, y) covers the square [x, x+1) x [y, y+1); its centre is (x+0.5, y+0.5).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

constexpr uint32_t PackRgba8(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}
// A straight-alpha colour as a premultiplied packed pixel (channels clamped to 0..1).
uint32_t PremultipliedPixel(Color c);
// A premultiplied packed pixel back to a straight-alpha colour.
Color UnpremultipliedColor(uint32_t pixel);

struct Framebuffer {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width * height, row-major from the top row

  Framebuffer() = default;
  Framebuffer(int w, int h) { Resize(w, h); }

  // Negative sizes count as zero. Content is cleared to transparent black.
  void Resize(int w, int h);
  void Fill(Color c);
  bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  // Straight-alpha colour of a pixel; transparent black outside the image.
  Color GetPixel(int x, int y) const { return InBounds(x, y) ? UnpremultipliedColor(At(x, y)) : Color{0, 0, 0, 0}; }
};

}  // namespace engine
