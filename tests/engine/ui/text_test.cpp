/*
 * Checks line breaking, truncation, font fitting and drawing of Text. Most tests put one label on
 * its own canvas through MakeLabel, change its properties and ask for the lines or font size
 * again; those answers follow the current properties without a new layout pass. Glyph sizes depend
 * on the font, so widths and heights are compared with bounds or earlier readings instead of exact
 * numbers.
 */
#include "engine/ui/text.h"

#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/ui/content_size_fitter.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::UiTest;

namespace {

// Labels need the DejaVu fonts; without them nothing measures and these tests say so.
bool FontsPresent() { return Painter::MeasureText("A", TextStyle{}).y > 0; }

class TextTest : public UiTest {
 protected:
  Text* MakeLabel(const char* s, Vec2 size) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeBox("label", canvas, {0, 0}, size);
    auto* t = rt->gameObject()->AddComponent<Text>(s);
    t->fontSize = 30;
    Layout();
    return t;
  }
  void SetUp() override {
    // A skip raised in SetUp keeps the test body from running, so a machine without the fonts
    // reports skipped tests and not failures.
    if (!FontsPresent()) GTEST_SKIP() << "DejaVu fonts not found";
  }
};

TEST_F(TextTest, WrapsAtSpacesAndBreaksAtNewlines) {
  Text* t = MakeLabel("one two three four five six", {150, 400});
  std::vector<std::string> lines = t->VisibleLines();
  ASSERT_GT(lines.size(), 1u);
  for (const std::string& line : lines) EXPECT_NE(line.front(), ' ');
  // A wrap swallows the space it breaks at, so joining the lines with single spaces must give back
  // the original sentence.
  std::string joined;
  for (const std::string& l : lines) joined += (joined.empty() ? "" : " ") + l;
  EXPECT_EQ(joined, "one two three four five six");  // every word kept, in order

  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_EQ(t->VisibleLines().size(), 1u);
  t->text = "first\nsecond\n\nfourth";
  // Two newlines in a row leave an empty line between them, which has to be kept as an entry of
  // its own.
  EXPECT_EQ(t->VisibleLines(), (std::vector<std::string>{"first", "second", "", "fourth"}));
}

TEST_F(TextTest, TruncateKeepsWholeLinesThatFit) {
  Text* t = MakeLabel("a\nb\nc\nd", {200, 80});
  t->verticalOverflow = VerticalWrapMode::Truncate;
  std::vector<std::string> lines = t->VisibleLines();
  ASSERT_FALSE(lines.empty());
  // Four lines at size 30 need more than the 80 available, so at least one is dropped, counting
  // from the end since "a" stays first.
  EXPECT_LT(lines.size(), 4u);
  EXPECT_EQ(lines[0], "a");
  t->verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(t->VisibleLines().size(), 4u);
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
  Text* t = MakeLabel("CONGRATULATIONS", {200, 60});
  t->fontSize = 80;
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  // With bestFit off the set size is used as it stands, even though the word is far wider than the
  // box.
  EXPECT_FLOAT_EQ(t->EffectiveFontSize(), 80);
  t->bestFit = true;
  float size = t->EffectiveFontSize();
  EXPECT_LT(size, 80);
  EXPECT_GE(size, t->minFontSize);
  // The half pixel of slack allows for rounding in the measured width.
  EXPECT_LE(t->MeasureBlock(size).x, 200.5f);
}

TEST_F(TextTest, FitterSizesALabelToItsText) {
  Canvas* canvas = MakeCanvas();
  // The box starts at zero size, so whatever width and height it has after Layout() came from the
  // fitter.
  RectTransform* rt = MakeBox("label", canvas, {0, 0}, {0, 0});
  auto* t = rt->gameObject()->AddComponent<Text>("Hello");
  t->fontSize = 40;
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  auto* fit = rt->gameObject()->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = FitMode::PreferredSize;
  fit->verticalFit = FitMode::PreferredSize;
  Layout();
  float oneLine = rt->rect().height;
  EXPECT_GT(rt->rect().width, 40);
  EXPECT_GT(oneLine, 30);
  t->text = "Hello\nthere";
  Layout();
  // Compared with the measured single line; 1.8 instead of 2 leaves room for a second line that
  // adds slightly less than the first.
  EXPECT_GT(rt->rect().height, oneLine * 1.8f);
}

TEST_F(TextTest, DrawsInsideItsRectangleByAlignment) {
  Text* t = MakeLabel("IIII", {400, 200});
  t->color = {1, 1, 1, 1};
  t->fontSize = 40;
  Framebuffer fb(540, 960);
  // Redraws the canvases and adds up the alpha in a band of columns over the full height. The
  // framebuffer is shared between calls, so it is cleared first; otherwise ink from the
  // left-aligned drawing would still be counted after the switch to the right.
  auto inkIn = [&](float x0, float x1) {
    fb.Fill({0, 0, 0, 0});
    Painter p(fb);
    ui().DrawCanvases(p);
    float sum = 0;
    for (int y = 0; y < 960; ++y)
      for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) sum += fb.GetPixel(x, y).a;
    return sum;
  };
  // The rectangle spans x 70..470.
  t->alignment = TextAnchor::MiddleLeft;
  EXPECT_GT(inkIn(70, 170), 0);
  EXPECT_EQ(inkIn(370, 470), 0);
  t->alignment = TextAnchor::MiddleRight;
  EXPECT_EQ(inkIn(70, 170), 0);
  EXPECT_GT(inkIn(370, 470), 0);
}

}  // namespace
