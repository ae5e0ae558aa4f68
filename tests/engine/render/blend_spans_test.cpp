// The wide blending paths (inside spans, runs of edge cells, glyph rows) must give exactly the
// pixel the one-pixel blend gives, for every length (whole groups of four and the leftovers),
// every coverage and any background, including pixels whose colour exceeds their alpha.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/rasterizer.h"

namespace {

using engine::BlendPixel;
using engine::Framebuffer;
using engine::PackRgba8;

// A fixed pseudo-random background: any byte values, not only valid premultiplied ones.
std::vector<uint32_t> Noise(size_t n, uint32_t seed) {
  std::vector<uint32_t> out(n);
  for (auto& p : out) {
    seed = seed * 1664525u + 1013904223u;
    p = seed;
  }
  return out;
}

TEST(BlendSpans, GlyphRowMatchesOnePixelBlendForEveryLengthAndScale) {
  const uint32_t sources[] = {PackRgba8(255, 255, 255, 255), PackRgba8(40, 90, 10, 255), PackRgba8(0, 0, 0, 255)};
  for (uint32_t src : sources) {
    for (uint32_t scale : {0u, 1u, 128u, 255u, 256u}) {
      for (int n = 0; n <= 11; ++n) {
        std::vector<uint32_t> dst = Noise(static_cast<size_t>(n), 7u + static_cast<uint32_t>(n));
        std::vector<uint8_t> coverage(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) coverage[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 37 % 256);
        if (n > 0) coverage[0] = 255;
        std::vector<uint32_t> expected = dst;
        for (int i = 0; i < n; ++i) {
          uint32_t c = (coverage[static_cast<size_t>(i)] * scale) >> 8;
          if (c) expected[static_cast<size_t>(i)] = BlendPixel(dst[static_cast<size_t>(i)], src, c);
        }
        engine::BlendCoverageRow(dst.data(), coverage.data(), n, src, scale);
        EXPECT_EQ(dst, expected) << "n=" << n << " scale=" << scale;
      }
    }
  }
}

// A pixel-aligned rectangle covers whole pixels: every pixel inside is one blend of the paint's
// colour at the opacity's coverage over what was there, and nothing outside changes.
TEST(BlendSpans, AlignedRectangleIsOneExactBlendPerPixel) {
  struct Case {
    engine::Color color;
    float opacity;
    int x, width;  // widths cover spans of every remainder by four
  };
  const Case cases[] = {
      {{1, 0, 0, 1}, 1.0f, 3, 17},           // opaque: plain copies
      {{0.2f, 0.6f, 1, 0.5f}, 1.0f, 0, 30},  // translucent colour
      {{1, 1, 0, 1}, 0.37f, 5, 6},           // faded opaque colour
      {{0, 0, 0, 0.01f}, 0.8f, 2, 9},        // almost invisible
      {{1, 1, 1, 0}, 1.0f, 1, 7},            // invisible: leaves the image as it was
  };
  for (const Case& k : cases) {
    Framebuffer fb(40, 6);
    fb.pixels = Noise(fb.pixels.size(), 99);
    const std::vector<uint32_t> before = fb.pixels;
    engine::Painter p(fb);
    p.SetOpacity(k.opacity);
    p.FillRect({static_cast<float>(k.x), 1, static_cast<float>(k.width), 4}, engine::Paint::Solid(k.color));
    uint32_t src = engine::PremultipliedPixel(k.color);
    uint32_t cov = static_cast<uint32_t>(k.opacity * 255.0f + 0.5f);
    for (int y = 0; y < fb.height; ++y) {
      for (int x = 0; x < fb.width; ++x) {
        bool inside = y >= 1 && y < 5 && x >= k.x && x < k.x + k.width;
        uint32_t was = before[static_cast<size_t>(y) * fb.width + x];
        uint32_t want = inside ? ((cov == 255 && (src >> 24) == 255) ? src : BlendPixel(was, src, cov)) : was;
        ASSERT_EQ(fb.At(x, y), want) << "x=" << x << " y=" << y << " width=" << k.width;
      }
    }
  }
}

// Over any background, a shape must land as one src-over of what it draws alone onto
// transparent black: the same coverage per pixel, blended once. Long flat edges give long runs
// of edge cells, gradients give per-pixel colours, and the opacity scales every coverage.
TEST(BlendSpans, ShapeOverNoiseIsItsOwnLayerBlendedOnce) {
  const engine::Vec2 flat[] = {{0.3f, 2.2f}, {57.6f, 4.9f}, {50.1f, 13.0f}, {2.7f, 11.4f}};
  const engine::Paint paints[] = {
      engine::Paint::Solid({0.9f, 0.4f, 0.1f, 0.7f}),
      engine::Paint::Solid({0.1f, 0.8f, 0.3f, 1.0f}),
      engine::Paint::Linear({0, 0}, {60, 0}, engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 0.4f}),
      engine::Paint::Linear({0, 0}, {60, 0}, engine::Color{1, 0, 0, 1}, engine::Color{0, 1, 0, 1}),
      engine::Paint::Radial({30, 8}, 20, engine::Color{1, 1, 1, 1}, engine::Color{0, 0, 0, 0.2f}),
  };
  for (float opacity : {1.0f, 0.55f}) {
    for (const engine::Paint& paint : paints) {
      for (bool circle : {false, true}) {
        Framebuffer layer(64, 16), over(64, 16);
        over.pixels = Noise(over.pixels.size(), 5);
        const std::vector<uint32_t> background = over.pixels;
        for (Framebuffer* fb : {&layer, &over}) {
          engine::Painter p(*fb);
          p.SetOpacity(opacity);
          if (circle)
            p.FillCircle({44, 8}, 6.3f, paint);
          else
            p.FillPolygon(flat, paint);
        }
        for (size_t i = 0; i < over.pixels.size(); ++i)
          ASSERT_EQ(over.pixels[i], BlendPixel(background[i], layer.pixels[i], 255)) << "pixel " << i;
      }
    }
  }
}

}  // namespace
