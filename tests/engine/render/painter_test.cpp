// Coverage, anti-aliasing, clipping, gradients and strokes of the painter.
#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "coverage.h"

namespace {

using engine::Color;
using engine::Framebuffer;
using engine::Paint;
using engine::Painter;
using engine::Vec2;

using render_test::CoveredArea;

int Alpha(const Framebuffer& fb, int x, int y) { return static_cast<int>(fb.At(x, y) >> 24); }

TEST(Painter, CircleAreaMatchesPiRSquaredAcrossSizesAndOffsets) {
  struct Case {
    float r;
    Vec2 c;
  };
  for (Case k : {Case{3.3f, {10.2f, 10.7f}}, Case{20, {50, 50}}, Case{41.7f, {60.5f, 61.25f}}}) {
    Framebuffer fb(128, 128);
    Painter p(fb);
    p.FillCircle(k.c, k.r, Paint::Solid({1, 1, 1, 1}));
    double expected = engine::kPi * k.r * k.r;
    EXPECT_NEAR(CoveredArea(fb), expected, expected * 0.01) << "r=" << k.r;
  }
}

TEST(Painter, EdgePixelsArePartlyCoveredAndInsideIsFull) {
  Framebuffer fb(64, 64);
  Painter p(fb);
  // Left edge at x = 10.5: pixel 10 half covered, pixel 11 fully, pixel 9 not at all.
  p.FillRect({10.5f, 10, 20, 20}, Paint::Solid({1, 0, 0, 1}));
  EXPECT_NEAR(Alpha(fb, 10, 20), 128, 2);
  EXPECT_EQ(Alpha(fb, 11, 20), 255);
  EXPECT_EQ(Alpha(fb, 9, 20), 0);
  // A diagonal edge gives intermediate values along it.
  Framebuffer tri(32, 32);
  Painter q(tri);
  Vec2 pts[] = {{0, 0}, {32, 0}, {0, 32}};
  q.FillPolygon(pts, Paint::Solid({1, 1, 1, 1}));
  int partial = 0;
  for (int x = 0; x < 32; ++x) {
    int a = Alpha(tri, x, 31 - x);
    if (a > 0 && a < 255) ++partial;
  }
  EXPECT_GT(partial, 25);
  EXPECT_NEAR(CoveredArea(tri), 512.0, 1.0);
}

TEST(Painter, ConcavePolygonAndHoles) {
  Framebuffer fb(40, 40);
  Painter p(fb);
  // An L shape: 30x10 + 10x20 = 500 pixels, with the notch empty.
  Vec2 l[] = {{5, 5}, {35, 5}, {35, 15}, {15, 15}, {15, 35}, {5, 35}};
  p.FillPolygon(l, Paint::Solid({1, 1, 1, 1}));
  EXPECT_NEAR(CoveredArea(fb), 500.0, 0.5);
  EXPECT_EQ(Alpha(fb, 25, 25), 0);
  // A ring: the inner contour wound the other way cuts a hole.
  Framebuffer ring(40, 40);
  Painter r(ring);
  r.StrokeCircle({20, 20}, 10, 4, Paint::Solid({1, 1, 1, 1}));
  EXPECT_EQ(Alpha(ring, 20, 20), 0);
  EXPECT_EQ(Alpha(ring, 30, 20), 255);
  double expected = engine::kPi * (12 * 12 - 8 * 8);
  EXPECT_NEAR(CoveredArea(ring), expected, expected * 0.01);
}

TEST(Painter, ClipRectangleBoundsEveryDrawingAndNests) {
  Framebuffer fb(50, 50);
  Painter p(fb);
  p.PushClipRect({10, 10, 20, 20});
  p.PushClipRect({20, 0, 100, 100});  // intersects to x 20..30, y 10..30
  p.FillRect({-100, -100, 300, 300}, Paint::Solid({1, 1, 1, 1}));
  p.StrokePolyline(std::vector<Vec2>{{0, 0}, {50, 50}}, {.width = 6}, Paint::Solid({1, 1, 1, 1}));
  p.DrawText("Clip", {0, 0}, {.size = 40, .color = {1, 1, 1, 1}});
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      bool inside = x >= 20 && x < 30 && y >= 10 && y < 30;
      ASSERT_EQ(Alpha(fb, x, y), inside ? 255 : 0) << x << "," << y;
    }
  p.PopClipRect();
  p.PopClipRect();
  p.PopClipRect();  // one too many is harmless
  EXPECT_EQ(p.clipRect().width, 50.0f);
}

TEST(Painter, TranslucentStrokeOverlapsBlendOnce) {
  Framebuffer fb(60, 60);
  Painter p(fb);
  p.Clear({0, 0, 0, 1});
  // A zigzag whose round joins overlap the segments: one pass means one blend everywhere.
  std::vector<Vec2> zig = {{5, 30}, {20, 10}, {35, 30}, {50, 10}};
  p.StrokePolyline(zig, {.width = 8}, Paint::Solid({1, 1, 1, 0.5f}));
  int maxRed = 0;
  for (uint32_t px : fb.pixels) maxRed = std::max<int>(maxRed, px & 0xFF);
  EXPECT_NEAR(maxRed, 128, 2);
}

TEST(Painter, DashedLineLeavesGapsAndDotsAreRound) {
  Framebuffer fb(100, 20);
  Painter p(fb);
  engine::StrokeStyle dashed{.width = 4, .cap = engine::LineCap::Butt, .dash = 10, .gap = 10};
  p.StrokePolyline(std::vector<Vec2>{{0, 10}, {100, 10}}, dashed, Paint::Solid({1, 1, 1, 1}));
  EXPECT_EQ(Alpha(fb, 5, 10), 255);
  EXPECT_EQ(Alpha(fb, 15, 10), 0);
  EXPECT_EQ(Alpha(fb, 25, 10), 255);
  EXPECT_NEAR(CoveredArea(fb), 200.0, 2.0);  // five dashes of 10 x 4

  Framebuffer dots(100, 20);
  Painter d(dots);
  engine::StrokeStyle dotted{.width = 4, .cap = engine::LineCap::Round, .dash = 0, .gap = 20};
  d.StrokePolyline(std::vector<Vec2>{{10, 10}, {90, 10}}, dotted, Paint::Solid({1, 1, 1, 1}));
  double oneDot = engine::kPi * 4;
  EXPECT_NEAR(CoveredArea(dots), 5 * oneDot, 5 * oneDot * 0.05);
  EXPECT_EQ(Alpha(dots, 20, 10), 0);
}

TEST(Painter, CapsAndJoinsShapeTheStroke) {
  using engine::LineCap;
  using engine::LineJoin;
  struct Case {
    LineCap cap;
    double area;  // a 40 px line, 6 px wide
  };
  for (Case c : {Case{LineCap::Butt, 40.0 * 6}, Case{LineCap::Square, 46.0 * 6},
                 Case{LineCap::Round, 40.0 * 6 + engine::kPi * 9}}) {
    Framebuffer fb(80, 20);
    Painter p(fb);
    p.StrokePolyline(std::vector<Vec2>{{20, 10}, {60, 10}}, {.width = 6, .cap = c.cap}, Paint::Solid({1, 1, 1, 1}));
    EXPECT_NEAR(CoveredArea(fb), c.area, c.area * 0.01) << static_cast<int>(c.cap);
  }
  // A right angle: the miter fills the outer corner square, the bevel cuts it.
  std::vector<Vec2> corner = {{10, 30}, {30, 30}, {30, 10}};
  for (auto [join, cornerAlpha] : {std::pair{LineJoin::Miter, 255}, {LineJoin::Bevel, 0}}) {
    Framebuffer fb(40, 40);
    Painter p(fb);
    p.StrokePolyline(corner, {.width = 8, .cap = LineCap::Butt, .join = join}, Paint::Solid({1, 1, 1, 1}));
    EXPECT_EQ(Alpha(fb, 33, 33), cornerAlpha);
  }
}

TEST(Painter, LinearAndRadialGradientsFollowTheTransform) {
  Framebuffer fb(100, 10);
  Painter p(fb);
  p.FillRect({0, 0, 100, 10}, Paint::Linear({0, 0}, {100, 0}, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}));
  EXPECT_LT(fb.At(2, 5) & 0xFF, 10u);
  EXPECT_NEAR(static_cast<int>(fb.At(50, 5) & 0xFF), 128, 3);
  EXPECT_GT(fb.At(97, 5) & 0xFF, 245u);

  // Under a scale, gradient geometry is in local units.
  Framebuffer rb(40, 40);
  Painter r(rb);
  r.SetTransform({10, 0, 0, 10, 20, 20});
  r.FillCircle({0, 0}, 2, Paint::Radial({0, 0}, 2, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
  EXPECT_GT(rb.At(20, 20) & 0xFF, 240u);         // red centre
  EXPECT_GT((rb.At(20, 1) >> 16) & 0xFF, 200u);  // blue rim
}

TEST(Painter, OpacityAndBadInputAreSafe) {
  Framebuffer fb(20, 20);
  Painter p(fb);
  p.SetOpacity(0.5f);
  p.FillRect({0, 0, 20, 20}, Paint::Solid({1, 1, 1, 1}));
  EXPECT_NEAR(Alpha(fb, 10, 10), 128, 1);
  float nan = std::nanf("");
  Vec2 bad[] = {{nan, 0}, {10, 10}, {0, 10}};
  p.FillPolygon(bad, Paint::Solid({1, 0, 0, 1}));
  p.FillCircle({1e30f, 1e30f}, 1e30f, Paint::Solid({1, 0, 0, 1}));
  p.FillCircle({5, 5}, -3, Paint::Solid({1, 0, 0, 1}));
  p.StrokePolyline(std::vector<Vec2>{}, {}, Paint::Solid({1, 0, 0, 1}));
  engine::TextStyle broken;
  p.DrawText("far", {1e30f, -1e30f}, broken);
  broken.size = nan;
  broken.wrapWidth = nan;
  p.DrawText("nan", {nan, 0}, broken);
  Framebuffer empty(0, 0);
  Painter e(empty);
  e.FillCircle({0, 0}, 5, Paint::Solid({1, 1, 1, 1}));
  SUCCEED();
}

TEST(Painter, TextLeavesPixelsWhereTheLabelIsAndMeasuresIt) {
  Framebuffer fb(200, 60);
  Painter p(fb);
  engine::TextStyle style{.size = 24, .color = {1, 1, 1, 1}, .bold = true};
  Vec2 size = p.DrawText("Level 12", {10, 10}, style);
  ASSERT_GT(size.x, 40.0f) << "DejaVu fonts are needed for this test";
  EXPECT_EQ(size, Painter::MeasureText("Level 12", style));
  double inside = 0, outside = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      bool in = x >= 10 && x < 10 + size.x && y >= 10 && y < 10 + size.y;
      (in ? inside : outside) += Alpha(fb, x, y);
    }
  EXPECT_GT(inside, 255.0 * 50);
  EXPECT_EQ(outside, 0.0);
  // Wrapping splits at spaces into more lines.
  engine::TextStyle wrapped = style;
  wrapped.wrapWidth = 80;
  Vec2 block = Painter::MeasureText("one two three", wrapped);
  EXPECT_LE(block.x, 80.0f);
  EXPECT_GT(block.y, size.y * 2);
}

}  // namespace
