/*
 * Exercises ScrollRect with scripted pointer input and direct position calls. The fixture lays out
 * a list once in its constructor, and the tests then measure where the top edge of the content
 * lies on screen, together with velocity and normalised position. Screen y grows upwards, so
 * scrolling towards the end of the list raises the content. Pointer helpers advance one frame per
 * step, which is what gives a drag its speed and lets flings and springs play out.
 */
#include "engine/ui/scroll_rect.h"

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::UiTest;

namespace {

// A 300 x 400 viewport in the middle of the screen (y 280..680) over a list of ten 100-high
// rows: 1000 of content, 600 of travel.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    Canvas* canvas = MakeCanvas();
    RectTransform* view = MakeBox("scroll", canvas, {0, 0}, {300, 400});
    AddImage(view, {0, 0, 0, 0});  // catches drags between the rows
    view->gameObject()->AddComponent<RectMask2D>();
    scroll_ = view->gameObject()->AddComponent<ScrollRect>();
    // Anchored to the view's top edge with the pivot at the top, so when the fitter makes the
    // content taller it grows downwards and the first row stays in place.
    content_ = MakeRect("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* v = content_->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->childControlWidth = true;
    v->childForceExpandHeight = false;
    content_->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) rows_.push_back(MakeBox("row", content_, {0, 0}, {10, 100}));
    scroll_->content = content_;
    scroll_->onValueChanged.Subscribe(CallbackKey::Slot(this, 1), [this](Vec2 p) { reported_.push_back(p.y); });
    // The fitter derives the content height from the rows, so without this pass a test would start
    // with a height of 0 and no travel.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content_);
  }
  // Bounds start at the bottom-left, hence y plus height for the upper edge.
  float ContentTop() const { return content_->ScreenBounds().y + content_->ScreenBounds().height; }
  ScrollRect* scroll_;
  RectTransform* content_;
  std::vector<RectTransform*> rows_;
  std::vector<float> reported_;
};

TEST_F(ScrollTest, StartsAtTheTopAndMapsNormalisedPositions) {
  EXPECT_NEAR(content_->rect().height, 1000, 0.01f);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 1.0f, 1e-4f);
  struct Case {
    float value, contentTop;
  };
  // Position 1 is the top and 0 the end, so the edge lies at 680 + (1 - value) * 600; 0.25 gives
  // 680 + 450 = 1130.
  for (Case c : {Case{0.0f, 680 + 600}, Case{0.5f, 680 + 300}, Case{1.0f, 680}, Case{0.25f, 680 + 450}}) {
    scroll_->SetVerticalNormalizedPosition(c.value);
    EXPECT_NEAR(ContentTop(), c.contentTop, 0.01f) << c.value;
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), c.value, 1e-4f);
  }
  // The setter notifies subscribers too, and the last report matches the last case in the loop.
  ASSERT_FALSE(reported_.empty());
  EXPECT_NEAR(reported_.back(), 0.25f, 1e-4f);
}

TEST_F(ScrollTest, ContentShorterThanTheViewStaysAtTheTop) {
  // Three rows remain, 300 of content in a 400 view. With no travel there is nothing to divide by,
  // and the position has to read 1 even after 0 was requested.
  for (size_t i = 3; i < rows_.size(); ++i) rows_[i]->gameObject()->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(content_);
  scroll_->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(ContentTop(), 680, 0.01f);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollTest, DragMovesTheContentWithTheFinger) {
  Press({270, 400});
  MoveTo({270, 420});  // past the drag threshold
  MoveTo({270, 500});
  // Measured from the press point, 500 - 400 = 100: the distance spent on crossing the drag
  // threshold is not lost.
  EXPECT_NEAR(ContentTop(), 680 + 100, 0.5f);
  EXPECT_TRUE(scroll_->isDragging());
  Release({270, 500});
  EXPECT_FALSE(scroll_->isDragging());
}

TEST_F(ScrollTest, ReleasedFlingKeepsGoingAndSlowsDown) {
  Press({270, 300});
  // Several moves of 30 per frame build up a velocity that survives the release; upward motion
  // counts as positive.
  for (int y = 320; y <= 500; y += 30) MoveTo({270, static_cast<float>(y)});
  Release({270, 500});
  float atRelease = ContentTop();
  float v0 = scroll_->velocity().y;
  EXPECT_GT(v0, 100.0f);
  Frames(5);
  EXPECT_GT(ContentTop(), atRelease);
  EXPECT_LT(scroll_->velocity().y, v0);
  Seconds(5);
  // The slowdown has to end in a real stop; a speed that merely keeps shrinking would fail here.
  EXPECT_FLOAT_EQ(scroll_->velocity().y, 0.0f);
}

TEST_F(ScrollTest, PullingPastTheTopStretchesAndSpringsBack) {
  Press({270, 600});
  MoveTo({270, 580});
  MoveTo({270, 400});  // 200 down from the top: the rubber band shows less than that
  float pulled = 680 - ContentTop();
  EXPECT_GT(pulled, 20.0f);
  EXPECT_LT(pulled, 200.0f);
  // Beyond the top the normalised position goes above 1 and is not clamped while stretched.
  EXPECT_GT(scroll_->verticalNormalizedPosition(), 1.0f);
  Release({270, 400});
  Seconds(2);
  EXPECT_NEAR(ContentTop(), 680, 0.5f);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(ScrollTest, ClampedListsNeverLeaveTheirEnds) {
  scroll_->movementType = MovementType::Clamped;
  Press({270, 600});
  MoveTo({270, 580});
  MoveTo({270, 300});
  EXPECT_NEAR(ContentTop(), 680, 0.01f);
}

TEST_F(ScrollTest, DraggingFromAButtonScrollsInsteadOfClicking) {
  int clicks = 0;
  rows_[1]->gameObject()->AddComponent<Image>();
  auto* button = rows_[1]->gameObject()->AddComponent<Button>();
  button->onClick.Subscribe(CallbackKey::Slot(this, 2), [&] { ++clicks; });
  // The second row covers y 480..580, and 530 is its middle.
  Vec2 onRow{270, 680 - 150};
  Press(onRow);
  MoveTo(onRow + Vec2{0, 60});
  Release(onRow + Vec2{0, 60});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());

  Seconds(3);  // let it settle, then a still tap clicks
  // The drag moved the rows, so the list returns to the top to bring the button back under onRow
  // before the tap.
  scroll_->SetVerticalNormalizedPosition(1.0f);
  Click(onRow);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, PressStopsAFling) {
  Press({270, 300});
  for (int y = 320; y <= 500; y += 30) MoveTo({270, static_cast<float>(y)});
  Release({270, 500});
  Frames(2);
  // The button stays down without moving, so the velocity checked next is what the press alone
  // leaves of the fling.
  Press({270, 500});
  EXPECT_FLOAT_EQ(scroll_->velocity().y, 0.0f);
}

}  // namespace
