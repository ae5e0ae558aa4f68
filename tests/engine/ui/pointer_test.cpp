/*
 * Drives the interface with a simulated pointer and checks what it hits and which presses become
 * clicks. The fixture lays out a button on the left and a plain blocking panel on the right with a
 * gap between them, and counts the button's clicks. Tests queue pointer moves, presses and
 * releases, let frames pass so that they take effect, then read the counter, the hit result or the
 * button's look. Changes to elements between two steps show which switch, mask or canvas order
 * decides the outcome.
 */
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::UiTest;

namespace {

class PointerTest : public UiTest {
 protected:
  PointerTest() {
    canvas_ = MakeCanvas();
    // A button at the left, a blocking panel at the right, empty space in the middle.
    RectTransform* b = MakeBox("button", canvas_, {-150, 0}, {120, 80});
    buttonImage_ = AddImage(b);
    button_ = b->gameObject()->AddComponent<Button>();
    // Slot 1 belongs to this counter. Tests that subscribe more handlers for the same object use
    // slots 2 and 3, so the keys stay distinct.
    button_->onClick.Subscribe(CallbackKey::Slot(this, 1), [this] { ++clicks_; });
    // The label is stretched over the whole button, so a press at kButton lands on the child's
    // rectangle too and still has to reach the button above it in the tree.
    RectTransform* label = MakeRect("label", b, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label->gameObject()->AddComponent<Text>("Play");
    panel_ = AddImage(MakeBox("panel", canvas_, {150, 0}, {120, 80}));
  }
  // A queued move is only input waiting to be handled; the frame processes it before the result is
  // read.
  bool Over(Vec2 p) {
    input().QueuePointerMove(p);
    Frames(1);
    return input().IsPointerOverUi();
  }
  // These are the centres on the 540 x 960 screen: 270 - 150 = 120 and 270 + 150 = 420, at half
  // height.
  static constexpr Vec2 kButton{120, 480}, kPanel{420, 480}, kEmpty{270, 480};
  Canvas* canvas_;
  Button* button_;
  Image* buttonImage_;
  Image* panel_;
  int clicks_ = 0;
};

TEST_F(PointerTest, OverInterfaceIsTrueOnButtonsAndBlockingPanelsOnly) {
  EXPECT_TRUE(Over(kButton));
  EXPECT_TRUE(Over(kPanel));
  EXPECT_FALSE(Over(kEmpty));
  EXPECT_FALSE(Over({120, 600}));  // above the button
}

TEST_F(PointerTest, OverInterfaceHonoursRaycastSwitches) {
  panel_->raycastTarget = false;
  EXPECT_FALSE(Over(kPanel));
  // Each switch is turned back on before the next is tried, so a miss can come only from the one
  // under test.
  panel_->raycastTarget = true;
  auto* group = panel_->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_FALSE(Over(kPanel));
  group->blocksRaycasts = true;
  group->interactable = false;  // still in the way, only not pressable
  EXPECT_TRUE(Over(kPanel));
  panel_->gameObject()->SetActive(false);
  EXPECT_FALSE(Over(kPanel));
  canvas_->SetEnabled(false);
  EXPECT_FALSE(Over(kButton));
}

TEST_F(PointerTest, MasksClipHitsToTheirRectangle) {
  RectTransform* viewport = MakeBox("viewport", canvas_, {0, -300}, {100, 100});
  viewport->gameObject()->AddComponent<RectMask2D>();
  AddImage(MakeBox("tall", viewport, {0, 0}, {100, 400}));
  // The mask spans y 130 to 230 and its child -20 to 380. At y 180 both contain the point, at y
  // 300 only the child does.
  EXPECT_TRUE(Over({270, 180}));
  EXPECT_FALSE(Over({270, 300}));  // the tall child pokes out of the mask here
}

TEST_F(PointerTest, NewElementsAreHitWithoutWaitingForAFrame) {
  AddImage(MakeBox("late", canvas_, {0, 200}, {50, 50}));
  // This asks the interface system directly, with no frame since the element was made; Over would
  // run one and hide a stale layout.
  EXPECT_TRUE(ui().IsPointerOverUi({270, 680}));
}

TEST_F(PointerTest, ClickIsAReleaseOverTheButtonThatGotThePress) {
  Click(kButton);
  EXPECT_EQ(clicks_, 1);

  Press(kButton);
  EXPECT_TRUE(button_->isPressed());
  Release(kEmpty);  // slid off
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(button_->isPressed());

  Press(kEmpty);
  Release(kButton);  // slid on
  EXPECT_EQ(clicks_, 1);

  Press(kButton);
  MoveTo(kEmpty);
  Release(kButton);  // away and back before release still counts
  EXPECT_EQ(clicks_, 2);
}

TEST_F(PointerTest, ABlockingElementOnTopTakesThePress) {
  // The cover has no button of its own, so the press ends there instead of passing through to what
  // lies below.
  AddImage(MakeBox("cover", canvas_, {-150, 0}, {200, 200}));  // drawn after the button
  Click(kButton);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(PointerTest, HigherSortingOrderCanvasGetsThePointerFirst) {
  Canvas* popup = MakeCanvas("popup", 10);
  AddImage(MakeBox("shade", popup, {0, 0}, {540, 960}));
  Click(kButton);
  EXPECT_EQ(clicks_, 0);
  // Changing the order on a live canvas must be enough for the next click; nothing is rebuilt in
  // between.
  popup->sortingOrder = -1;  // now below
  Click(kButton);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(PointerTest, NonInteractableButtonsIgnoreClicksAndLookDisabled) {
  button_->interactable = false;
  Click(kButton);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(buttonImage_->tint, button_->disabledColor);

  button_->interactable = true;
  auto* group = canvas_->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  Click(kButton);
  EXPECT_EQ(clicks_, 0);
  group->interactable = true;
  Click(kButton);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(buttonImage_->tint, button_->normalColor);
}

TEST_F(PointerTest, EveryClickAlsoRaisesTheSharedEvent) {
  int shared = 0;
  Button::onAnyClick.Subscribe(CallbackKey::Slot(this, 2), [&] { ++shared; });
  Click(kButton);
  button_->interactable = false;
  Click(kButton);
  // The event is shared by all buttons and outlives this test, while the handler refers to a local
  // variable. Leaving it subscribed would let a later click write to a dead stack slot.
  Button::onAnyClick.Unsubscribe(CallbackKey::Slot(this, 2));
  EXPECT_EQ(shared, 1);
}

TEST_F(PointerTest, PressTintsAndShrinksTheButtonThenItSpringsBack) {
  Press(kButton);
  // The shrink takes several frames, so the scale is read after it has had time to settle.
  Frames(10);
  EXPECT_EQ(buttonImage_->tint, button_->pressedColor);
  EXPECT_NEAR(button_->gameObject()->GetComponent<RectTransform>()->visualScale, button_->pressedScale, 0.01f);
  EXPECT_FLOAT_EQ(button_->transform()->localScale().x, 1.0f);  // the Transform is left to animations
  Release(kButton);
  float peak = 0;
  // The overshoot is brief, so the scale is sampled on every frame; a single reading at the end
  // would see only the resting value of 1.
  for (int i = 0; i < 25; ++i) {
    Frames(1);
    peak = std::max(peak, button_->gameObject()->GetComponent<RectTransform>()->visualScale);
  }
  EXPECT_GT(peak, 1.0f);  // the punch overshoots a little on release
  EXPECT_LT(peak, 1.05f);
  EXPECT_NEAR(button_->gameObject()->GetComponent<RectTransform>()->visualScale, 1.0f, 0.001f);
}

TEST_F(PointerTest, ButtonDestroyedWhilePressedEndsThePressQuietly) {
  Press(kButton);
  // From here button_ points to a destroyed object, so the rest of the test uses only the position
  // and the counter.
  engine_.DestroyImmediate(button_->gameObject());
  Release(kButton);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(PointerTest, ClickHandlerMayDestroyItsOwnButton) {
  // The handler runs inside the button's own click, so it uses Destroy and not DestroyImmediate.
  // The frame after the click gives the removal time to happen, and button_ must not be used after
  // that.
  button_->onClick.Subscribe(CallbackKey::Slot(this, 3), [this] { Destroy(button_->gameObject()); });
  Click(kButton);
  Frames(1);
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(Over(kButton));
}

}  // namespace
