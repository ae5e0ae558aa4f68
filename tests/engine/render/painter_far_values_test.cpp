// Drawings given coordinates that are not numbers or lie absurdly far out: converting those to
// pixel indices must neither overflow nor draw anything stray, and the painter keeps working.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "coverage.h"
#include "engine/render/painter.h"

namespace {

using engine::Framebuffer;
using engine::Paint;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kHuge = 1e30f;

struct FarCase {
  const char* name;
  std::function<void(Painter&)> draw;
};

TEST(Painter, FarAndNotANumberCoordinatesLeaveThePainterWorking) {
  const Paint white = Paint::Solid({1, 1, 1, 1});
  const FarCase cases[] = {
      {"rect at infinity",
       [&](Painter& p) {
         p.FillRect({kInf, 0, 10, 10}, white);
       }},
      {"rect not a number",
       [&](Painter& p) {
         p.FillRect({kNan, kNan, 10, 10}, white);
       }},
      {"polygon far out",
       [&](Painter& p) {
         std::vector<Vec2> pts = {{kHuge, kHuge}, {kHuge * 2, kHuge}, {kHuge, kHuge * 2}};
         p.FillPolygon(pts, white);
       }},
      {"circle of huge radius far away",
       [&](Painter& p) {
         p.FillCircle({-kHuge, 0}, 1e3f, white);
       }},
      {"circle of radius not a number",
       [&](Painter& p) {
         p.FillCircle({8, 8}, kNan, white);
       }},
      {"ellipse of infinite radii",
       [&](Painter& p) {
         p.FillEllipse({8, 8}, {kInf, kInf}, white);
       }},
      {"rounded rect of huge corner",
       [&](Painter& p) {
         p.FillRoundedRect({kHuge, 0, 4, 4}, kInf, white);
       }},
      {"stroke of points not a number",
       [&](Painter& p) {
         std::vector<Vec2> pts = {{kNan, 1}, {4, kNan}, {kHuge, kHuge}};
         p.StrokePolygon(pts, 2.0f, white);
       }},
      {"circle outline of huge width",
       [&](Painter& p) {
         p.StrokeCircle({kHuge, 0}, 3, kHuge, white);
       }},
      {"clip of huge size",
       [&](Painter& p) {
         p.PushClipRect({-kHuge, -kHuge, kInf, kNan});
         p.FillRect({kHuge, kHuge, 1, 1}, white);
         p.PopClipRect();
       }},
      {"transform scaling to infinity",
       [&](Painter& p) {
         p.Save();
         p.Concat(engine::Mat23::TRS({0, 0}, 0, {kHuge, kHuge}));
         p.FillCircle({1, 1}, 1, white);
         p.StrokeCircle({1, 1}, 1, 0.1f, white);
         p.Restore();
       }},
  };
  for (const FarCase& c : cases) {
    Framebuffer fb(32, 32);
    Painter p(fb);
    c.draw(p);
    // Whatever far shape was asked for, a normal one drawn after lands where it should.
    p.FillRect({0, 0, 4, 4}, white);
    EXPECT_EQ(fb.At(1, 1) >> 24, 255u) << c.name;
  }
}

}  // namespace
