/*
 * Draws images into an off-screen framebuffer and judges them by the pixels that come out. A test
 * builds its elements, calls Draw, which wipes the buffer and paints the canvases, then samples
 * single points or averages alpha over a rectangle. Because the buffer starts fully transparent,
 * the alpha read back is what the interface itself put there. These canvases have no scaler, so
 * one unit is one pixel and an element at offset 0, 0 is centred on screen point 270, 480.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::UiTest;

namespace {

class DrawTest : public UiTest {
 protected:
  DrawTest() : fb_(540, 960) {}
  void Draw() {
    // Wiping first lets a test draw twice: an element that has stopped drawing would otherwise
    // still show from the previous call.
    fb_.Fill({0, 0, 0, 0});
    Painter p(fb_);
    ui().DrawCanvases(p);
  }
  // Alpha at a screen point (origin bottom-left).
  float AlphaAt(Vec2 screen) const {
    // Framebuffer rows run from the top down while screen y runs upwards, so screen y 480 is row
    // 960 - 1 - 480 = 479.
    return fb_.GetPixel(static_cast<int>(screen.x), fb_.height - 1 - static_cast<int>(screen.y)).a;
  }
  // Summed alpha over a screen rectangle, as a fraction of its area.
  float Coverage(Rect r) const {
    // The loops take whole pixels and leave out the right and top ends, so the rectangle needs
    // whole-number edges for its area to equal the number of pixels summed. A box of no area would
    // divide by zero.
    double sum = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
        sum += fb_.GetPixel(x, fb_.height - 1 - y).a;
    return static_cast<float>(sum / (r.width * r.height));
  }
  Framebuffer fb_;
};

struct FillCase {
  const char* what;
  FillMethod method;
  int origin;
  float amount;
  float coverage;        // of the whole 200 x 100 image
  // The inside point is sampled only when the coverage is above 0 and the outside point only when
  // it is below 1. The {1000, 1000} entries fill the slot that is skipped in their row.
  Vec2 inside, outside;  // offsets from the image centre
};

class FillTest : public DrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FilledImageCoversItsFillAmount) {
  const FillCase& c = GetParam();
  Canvas* canvas = MakeCanvas();
  Image* image = AddImage(MakeBox("bar", canvas, {0, 0}, {200, 100}));
  image->type = ImageType::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillAmount = c.amount;
  Draw();
  // The 200 x 100 box around 270, 480 has its lower-left corner at 170, 430. The tolerance of 0.01
  // is 200 of its 20000 pixels, which leaves room for soft edges.
  EXPECT_NEAR(Coverage({170, 430, 200, 100}), c.coverage, 0.01f);
  Vec2 centre{270, 480};
  if (c.coverage > 0) {
    EXPECT_GT(AlphaAt(centre + c.inside), 0.99f);
  }
  if (c.coverage < 1) {
    EXPECT_LT(AlphaAt(centre + c.outside), 0.01f);
  }
}

// Radial origin 2 starts at the top and 0 at the bottom, both turning clockwise. Three quarters
// from the bottom pass through the lower left, upper left and upper right, so the lower-right
// point {40, -20} stays empty. Quarter turns cut the box along its axes, so the area shares hold
// although it is not square. The amount of 1.5 must count as 1.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(FillCase{"horizontal from the left", FillMethod::Horizontal, 0, 0.5f, 0.5f, {-50, 0}, {50, 0}},
                      FillCase{"horizontal from the right", FillMethod::Horizontal, 1, 0.25f, 0.25f, {80, 0}, {0, 0}},
                      FillCase{"vertical from the top", FillMethod::Vertical, 1, 0.3f, 0.3f, {0, 40}, {0, 0}},
                      FillCase{"vertical from the bottom", FillMethod::Vertical, 0, 0.7f, 0.7f, {0, 10}, {0, 40}},
                      // Clockwise from the top: the first quarter is the top-right quadrant.
                      FillCase{"radial quarter", FillMethod::Radial360, 2, 0.25f, 0.25f, {40, 20}, {-40, 20}},
                      FillCase{"radial three quarters", FillMethod::Radial360, 0, 0.75f, 0.75f, {-40, 20}, {40, -20}},
                      FillCase{"empty", FillMethod::Horizontal, 0, 0.0f, 0.0f, {1000, 1000}, {0, 0}},
                      FillCase{"over full", FillMethod::Radial360, 0, 1.5f, 1.0f, {0, 0}, {1000, 1000}}));

TEST_F(DrawTest, RoundedRadialFillIsSeamless) {
  // Wedges drawn together: no faint lines where the quarter pieces meet.
  Canvas* canvas = MakeCanvas();
  Image* image = AddImage(MakeBox("ring", canvas, {0, 0}, {200, 200}));
  // A radius of half the side turns the square into a disc, so the samples at distance 60 are well
  // inside its rim.
  image->cornerRadius = 100;
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Radial360;
  image->fillAmount = 0.9f;
  Draw();
  // 324 degrees clockwise from the bottom, drawn as four wedges of 81: the seams lie at 27, 108
  // and 189 degrees.
  for (float degrees : {27.0f, 108.0f, 189.0f}) {
    // Angles here run counter-clockwise from the right, so the bottom is -90, and going back by 81
    // each time gives 189, 108 and 27. If two wedges were blended one after the other with half
    // coverage each at a seam, alpha would be 0.5 + 0.5 x 0.5 = 0.75 and fail.
    Vec2 p = Vec2{270, 480} + Vec2::Right().Rotated(degrees) * 60.0f;
    EXPECT_GT(AlphaAt(p), 0.99f) << degrees;
  }
  // The fill ends at -54 degrees and began at -90, so -72 is the middle of the 36 degree gap.
  EXPECT_LT(AlphaAt(Vec2{270, 480} + Vec2::Right().Rotated(-72) * 60.0f), 0.01f);  // the unfilled tenth
}

TEST_F(DrawTest, GroupAlphaMultipliesDownTheTree) {
  Canvas* canvas = MakeCanvas();
  RectTransform* outer = MakeBox("outer", canvas, {0, 0}, {400, 400});
  outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  RectTransform* inner = MakeBox("inner", outer, {-100, 0}, {100, 100});
  inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  AddImage(inner);
  RectTransform* apart = MakeBox("apart", outer, {100, 0}, {100, 100});
  auto* own = apart->gameObject()->AddComponent<CanvasGroup>();
  own->alpha = 0.8f;
  own->ignoreParentGroups = true;
  AddImage(apart, {1, 1, 1, 0.5f});
  Draw();
  EXPECT_NEAR(AlphaAt({170, 480}), 0.25f, 0.01f);
  // 0.8 x 0.5 gives 0.4; if the outer group still counted, the result would be 0.2.
  EXPECT_NEAR(AlphaAt({370, 480}), 0.4f, 0.01f);  // its own group only, times the colour's alpha
}

TEST_F(DrawTest, CanvasesDrawInSortingOrderAndMasksClip) {
  // The canvas with the higher order is created first, so drawing in creation order would put red
  // on top and fail.
  Canvas* top = MakeCanvas("top", 5);
  Canvas* bottom = MakeCanvas("bottom", 1);
  AddImage(MakeBox("red", bottom, {0, 0}, {100, 100}), {1, 0, 0, 1});
  RectTransform* mask = MakeBox("mask", top, {0, 0}, {100, 40});
  mask->gameObject()->AddComponent<RectMask2D>();
  AddImage(MakeBox("green", mask, {0, 0}, {100, 100}), {0, 1, 0, 1});
  Draw();
  Color mid = fb_.GetPixel(270, 960 - 1 - 480);
  EXPECT_GT(mid.g, 0.99f);  // the higher order is on top
  // The mask spans y 460 to 500 while both images span 430 to 530, so y 520 is within green's own
  // box but outside the mask.
  Color clipped = fb_.GetPixel(270, 960 - 1 - 520);
  EXPECT_GT(clipped.r, 0.99f);  // outside the mask the red canvas below shows
  EXPECT_LT(clipped.g, 0.01f);
}

TEST_F(DrawTest, DisabledCanvasAndInactiveElementsDrawNothing) {
  Canvas* canvas = MakeCanvas();
  RectTransform* a = MakeBox("a", canvas, {-100, 0}, {50, 50});
  AddImage(a);
  RectTransform* b = MakeBox("b", canvas, {100, 0}, {50, 50});
  AddImage(b);
  b->gameObject()->SetActive(false);
  Draw();
  EXPECT_GT(AlphaAt({170, 480}), 0.99f);
  EXPECT_LT(AlphaAt({370, 480}), 0.01f);
  canvas->SetEnabled(false);
  Draw();
  EXPECT_LT(AlphaAt({170, 480}), 0.01f);
}

TEST_F(DrawTest, OutlineAndGradientColourTheEdgesAndEnds) {
  Canvas* canvas = MakeCanvas();
  Image* image = AddImage(MakeBox("panel", canvas, {0, 0}, {200, 200}));
  image->useGradient = true;
  image->gradientTop = {1, 0, 0, 1};
  image->gradientBottom = {0, 0, 1, 1};
  image->outlineWidth = 6;
  image->outlineColor = {0, 1, 0, 1};
  Draw();
  // The panel's left edge is at x 170, so column 172 falls within the outline 6 wide.
  Color edge = fb_.GetPixel(172, 960 - 1 - 480);
  EXPECT_GT(edge.g, 0.9f);
  // The panel spans y 380 to 580. Both samples lie 10 in from an end, past the outline, where the
  // gradient colours show.
  Color nearTop = fb_.GetPixel(270, 960 - 1 - 570);
  Color nearBottom = fb_.GetPixel(270, 960 - 1 - 390);
  EXPECT_GT(nearTop.r, nearTop.b);
  EXPECT_GT(nearBottom.b, nearBottom.r);
}

TEST_F(DrawTest, UnknownSpriteDrawsNothingAndKnownOnesDraw) {
  Canvas* canvas = MakeCanvas();
  Image* missing = AddImage(MakeBox("missing", canvas, {-100, 0}, {80, 80}));
  missing->sprite = "NoSuchIcon";
  Image* star = AddImage(MakeBox("star", canvas, {100, 0}, {80, 80}));
  star->sprite = "Star";
  Draw();
  EXPECT_LT(Coverage({130, 440, 80, 80}), 0.001f);
  // The star leaves much of its box empty, so the bound is low and only proves that a shape was
  // drawn.
  EXPECT_GT(Coverage({330, 440, 80, 80}), 0.2f);
}

}  // namespace
