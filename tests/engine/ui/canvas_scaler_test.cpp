/*
 * Checks the factor by which a canvas turns its own units into screen pixels. The parameterised
 * cases set a screen size, add a scaler to a canvas and compare both the factor and the resulting
 * canvas rectangle, which must be the screen divided by that factor. The standalone cases call the
 * calculation on a scaler without a canvas, for sizes and modes that would otherwise give zero or
 * an undefined ratio. The last case follows the factor through layout to the pixel bounds of a
 * child.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "ui_fixture.h"

using namespace engine;
using ui_testing::UiTest;

namespace {

struct ScalerCase {
  Vec2 screen;
  float match;
  float expected;
};

class CanvasScalerFactorTest : public UiTest, public ::testing::WithParamInterface<ScalerCase> {};

// At 1080 x 2340 the width ratio is 1 and the height ratio 1.21875. Halfway in log space is their
// geometric mean, about 1.1040, while a plain average would give 1.1094, which the 1e-4 tolerance
// rejects.
TEST_P(CanvasScalerFactorTest, BlendsWidthAndHeightRatiosInLogSpace) {
  const ScalerCase& c = GetParam();
  ui().SetScreenSize(c.screen);
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = c.match;
  EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
  // The canvas rectangle is the screen in canvas units.
  Layout();
  EXPECT_NEAR(canvas->rectTransform()->rect().width, c.screen.x / c.expected, 0.01f);
  EXPECT_NEAR(canvas->rectTransform()->rect().height, c.screen.y / c.expected, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerFactorTest,
                         ::testing::Values(ScalerCase{{1080, 1920}, 0, 1.0f},               // the reference itself
                                           ScalerCase{{540, 960}, 0.5f, 0.5f},              // same aspect: any match
                                           ScalerCase{{1080, 2340}, 0, 1.0f},               // tall phone, match width
                                           ScalerCase{{1080, 2340}, 1, 2340.0f / 1920.0f},  // ... match height
                                           ScalerCase{{1080, 2340}, 0.5f, std::sqrt(2340.0f / 1920.0f)},
                                           ScalerCase{{1536, 2048}, 0, 1536.0f / 1080.0f},  // 3:4 tablet
                                           ScalerCase{{1536, 2048}, 1, 2048.0f / 1920.0f},
                                           ScalerCase{
                                               {1536, 2048}, 2, 2048.0f / 1920.0f}));  // a match past 1 counts as 1

TEST(CanvasScalerAlone, DegenerateSizesFallBackToOne) {
  CanvasScaler s;
  EXPECT_FLOAT_EQ(s.ComputeScaleFactor({0, 0}), 1.0f);
  s.referenceResolution = {0, 1920};
  EXPECT_FLOAT_EQ(s.ComputeScaleFactor({1080, 1920}), 1.0f);
}

TEST(CanvasScalerAlone, ConstantPixelSizeUsesItsFactor) {
  CanvasScaler s;
  s.uiScaleMode = ScaleMode::ConstantPixelSize;
  s.scaleFactor = 2;
  EXPECT_FLOAT_EQ(s.ComputeScaleFactor({300, 200}), 2.0f);
  s.scaleFactor = 0;  // never zero: the canvas would have an infinite size
  EXPECT_GT(s.ComputeScaleFactor({300, 200}), 0.0f);
}

TEST_F(UiTest, ScaledCanvasMapsCanvasUnitsToPixels) {
  ui().SetScreenSize({540, 960});
  Canvas* canvas = MakeCanvas();
  canvas->gameObject()->AddComponent<CanvasScaler>();  // 1080 x 1920 reference: half a pixel per unit
  RectTransform* rt = MakeRect("r", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 100});
  Layout();
  // Anchors and pivot are all at the lower-left corner, so each number is simply halved: position
  // 100, 200 becomes 50, 100 and width 400 becomes 200.
  Rect b = rt->ScreenBounds();
  EXPECT_NEAR(b.x, 50, 0.01f);
  EXPECT_NEAR(b.y, 100, 0.01f);
  EXPECT_NEAR(b.width, 200, 0.01f);
}

}  // namespace
