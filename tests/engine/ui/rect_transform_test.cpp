/*
 * Checks how anchors, pivot, position and size become pixels on a 540 x 960 screen. The tests
 * build small trees with the fixture's Make helpers, run a layout pass through Layout() or
 * Frames(), then read corners, local rects or screen bounds. Where a test changes a rect after a
 * first pass, it runs another pass before reading again.
 */
#include "engine/ui/rect_transform.h"

#include "ui_fixture.h"

using namespace engine;
using ui_testing::ExpectNear;
using ui_testing::UiTest;

namespace {

struct PlacementCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Vec2 bottomLeft, topRight;  // expected screen pixels on a 540 x 960 canvas
};

class RectPlacementTest : public UiTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacementTest, AnchorsAndPivotPlaceTheRectangle) {
  const PlacementCase& c = GetParam();
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("r", canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
  Layout();
  Vec2 corners[4];
  // Index 0 is the bottom-left corner and index 2 the top-right; for an unrotated rectangle these
  // two fix the other corners as well.
  rt->GetWorldCorners(corners);
  ExpectNear(corners[0], c.bottomLeft);
  ExpectNear(corners[2], c.topRight);
}

// On each axis the size is the anchor span plus the size value, and the pivot point sits at the
// anchors plus the position. In the partial anchors case x spans 135 to 405, so the width is 270 +
// 0; the left pivot lands at 135 + 5 = 140 and the right edge at 410. Negative sizes are margins:
// 540 - 40 leaves 500, from 20 to 520.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacementTest,
    ::testing::Values(
        PlacementCase{"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {220, 455}, {320, 505}},
        PlacementCase{"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        PlacementCase{"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {430, 890}, {530, 940}},
        PlacementCase{"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -60}, {20, 30}, {520, 930}},
        PlacementCase{"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {-20, 100}, {10, 850}, {530, 950}},
        PlacementCase{
            "partial anchors, left pivot", {.25f, .5f}, {.75f, .5f}, {0, .5f}, {5, 0}, {0, 40}, {140, 460}, {410, 500}},
        PlacementCase{"pivot off centre moves the box",
                      {.5f, .5f},
                      {.5f, .5f},
                      {1, 0},
                      {0, 0},
                      {100, 50},
                      {170, 480},
                      {270, 530}}));

TEST_F(UiTest, ChildRectFollowsItsParentRect) {
  Canvas* canvas = MakeCanvas();
  // Covers x 170..370 and y 380..580, so its bottom-right corner, the child's anchor, is (370,
  // 380).
  RectTransform* parent = MakeBox("parent", canvas, {0, 0}, {200, 200});
  // Anchored at the parent's bottom-right corner, hanging from its top-left pivot.
  RectTransform* child = MakeRect("child", parent, {1, 0}, {1, 0}, {0, 1}, {0, 0}, {50, 50});
  Layout();
  Vec2 c[4];
  child->GetWorldCorners(c);
  ExpectNear(c[0], {370, 330});
  ExpectNear(c[2], {420, 380});
  EXPECT_FLOAT_EQ(child->rect().width, 50);
  ExpectNear({child->rect().x, child->rect().y}, {0, -50});  // local space: origin at the pivot
}

TEST_F(UiTest, TransformRotationAndScaleTurnTheRectAboutItsPivot) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeBox("r", canvas, {0, 0}, {100, 50});
  rt->transform()->SetLocalRotation(90);
  Layout();
  // A quarter turn swaps the extents of the upright bounds, while the centred pivot keeps the
  // middle at (270, 480).
  Rect b = rt->ScreenBounds();
  EXPECT_NEAR(b.width, 50, 0.01f);
  EXPECT_NEAR(b.height, 100, 0.01f);
  ExpectNear(b.Center(), {270, 480});

  rt->transform()->SetLocalRotation(0);
  rt->transform()->SetLocalScale({2, 2});
  Layout();
  b = rt->ScreenBounds();
  EXPECT_NEAR(b.width, 200, 0.01f);
  // Doubled, the box spans x 170..370, so 360 is inside and 380 is just outside.
  EXPECT_TRUE(rt->ContainsScreenPoint({360, 480}));
  EXPECT_FALSE(rt->ContainsScreenPoint({380, 480}));
}

TEST_F(UiTest, ZeroScaleElementContainsNoPoint) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeBox("r", canvas, {0, 0}, {100, 50});
  rt->transform()->SetLocalScale({0, 0});
  Layout();
  // The point is the pivot itself, where the collapsed box lies; a zero scale cannot be inverted,
  // and the answer still has to be false.
  EXPECT_FALSE(rt->ContainsScreenPoint({270, 480}));
}

TEST_F(UiTest, RectsFollowChangesOnTheNextFrame) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("r", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
  Frames(1);
  rt->anchoredPosition = {100, 0};
  Frames(1);
  EXPECT_NEAR(rt->ScreenBounds().x, 100, 0.01f);
}

TEST_F(UiTest, SetSizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("r", canvas, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Layout();
  // Axis 0 is horizontal. The call takes a final width, so sizeDelta must receive the difference:
  // 300 - 270 = 30.
  rt->SetSizeWithCurrentAnchors(0, 300);  // the anchors already span 270
  Layout();
  EXPECT_NEAR(rt->rect().width, 300, 0.01f);
  EXPECT_NEAR(rt->sizeDelta.x, 30, 0.01f);
}

}  // namespace

namespace {

TEST_F(UiTest, CanvasInsideACanvasIsLaidOutAsPartOfItsTree) {
  Canvas* outer = MakeCanvas();
  RectTransform* panel = MakeBox("panel", outer, {0, 0}, {200, 100});
  GameObject* innerGo = panel->gameObject();
  innerGo->AddComponent<Canvas>();  // a nested canvas on the panel itself
  // Full stretch with no extra size makes the child copy whatever rect it is laid out in: 200 wide
  // from x 170 if that is the panel, 540 wide if the inner canvas took the screen.
  RectTransform* child = MakeRect("child", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  AddImage(child);
  Frames(1);
  Rect b = child->ScreenBounds();
  EXPECT_NEAR(b.width, 200, 0.01f);  // not the whole screen
  EXPECT_NEAR(b.x, 170, 0.01f);
  EXPECT_TRUE(ui().IsPointerOverUi({270, 480}));
  EXPECT_FALSE(ui().IsPointerOverUi({100, 480}));
}

}  // namespace
