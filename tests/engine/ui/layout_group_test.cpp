#include "engine/ui/layout_group.h"

#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::UiTest;

namespace {

// A child's place measured from its parent's top-left corner: x right, y down, and its size.
struct Placed {
  float x, y, w, h;
};
Placed PlaceIn(const RectTransform* child, const RectTransform* parent) {
  Rect c = child->ScreenBounds(), p = parent->ScreenBounds();
  return {c.x - p.x, (p.y + p.height) - (c.y + c.height), c.width, c.height};
}
void ExpectPlaced(const Placed& a, const Placed& e, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(a.x, e.x, 0.01f);
  EXPECT_NEAR(a.y, e.y, 0.01f);
  EXPECT_NEAR(a.w, e.w, 0.01f);
  EXPECT_NEAR(a.h, e.h, 0.01f);
}

class LayoutTest : public UiTest {
 protected:
  // A 400 x 100 row with three children of 50 x 40, padding 10/10/5/5 and spacing 10.
  void MakeRow() {
    canvas_ = MakeCanvas();
    row_ = MakeBox("row", canvas_, {0, 0}, {400, 100});
    h_ = row_->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h_->padding = {10, 10, 5, 5};
    h_->spacing = 10;
    for (const char* n : {"a", "b", "c"}) kids_.push_back(MakeBox(n, row_, {0, 0}, {50, 40}));
  }
  Canvas* canvas_ = nullptr;
  RectTransform* row_ = nullptr;
  HorizontalLayoutGroup* h_ = nullptr;
  std::vector<RectTransform*> kids_;
};

TEST_F(LayoutTest, RowPlacesFixedSizeChildrenFromTheLeft) {
  MakeRow();
  h_->childForceExpandWidth = false;
  h_->childForceExpandHeight = false;
  Layout();
  ExpectPlaced(PlaceIn(kids_[0], row_), {10, 5, 50, 40}, "a");
  ExpectPlaced(PlaceIn(kids_[1], row_), {70, 5, 50, 40}, "b");
  ExpectPlaced(PlaceIn(kids_[2], row_), {130, 5, 50, 40}, "c");
}

TEST_F(LayoutTest, RowAlignmentCentresTheBlock) {
  MakeRow();
  h_->childForceExpandWidth = false;
  h_->childForceExpandHeight = false;
  h_->childAlignment = TextAnchor::MiddleCenter;
  Layout();
  // Block 170 wide in 380 inner: starts 105 past the padding; 40 high in 90: 25 below it.
  ExpectPlaced(PlaceIn(kids_[0], row_), {115, 30, 50, 40}, "a");
  ExpectPlaced(PlaceIn(kids_[2], row_), {235, 30, 50, 40}, "c");
}

TEST_F(LayoutTest, RowControllingAndExpandingSharesTheWidth) {
  MakeRow();
  h_->childControlWidth = true;
  h_->childControlHeight = true;
  Layout();
  // Each keeps its preferred 50 and gets a third of the 210 left over; heights fill the row.
  ExpectPlaced(PlaceIn(kids_[0], row_), {10, 5, 120, 90}, "a");
  ExpectPlaced(PlaceIn(kids_[1], row_), {140, 5, 120, 90}, "b");
  ExpectPlaced(PlaceIn(kids_[2], row_), {270, 5, 120, 90}, "c");
}

TEST_F(LayoutTest, ExpandingWithoutControlSpreadsFixedChildrenInTheirSlots) {
  MakeRow();
  h_->childForceExpandHeight = false;
  Layout();
  // Slots of 120; each 50-wide child sits at the left of its slot (upper-left alignment).
  ExpectPlaced(PlaceIn(kids_[1], row_), {140, 5, 50, 40}, "b");
}

TEST_F(LayoutTest, FlexibleWidthTakesTheSurplusAndMinimumsHoldWhenShort) {
  MakeRow();
  h_->childControlWidth = true;
  h_->childForceExpandWidth = false;
  h_->childForceExpandHeight = false;
  auto* le = kids_[1]->gameObject()->AddComponent<LayoutElement>();
  le->flexibleWidth = 1;
  Layout();
  // b gets all 210 left over.
  ExpectPlaced(PlaceIn(kids_[1], row_), {70, 5, 260, 40}, "b flexible");

  // A row narrower than the preferred widths shrinks towards the minimums.
  le->flexibleWidth = -1;
  le->minWidth = 30;
  kids_[0]->gameObject()->AddComponent<LayoutElement>()->minWidth = 30;
  kids_[2]->gameObject()->AddComponent<LayoutElement>()->minWidth = 30;
  row_->sizeDelta.x = 150;  // 20 padding + 20 spacing + 3 x 30 minimum + 20 of the 60 between min and preferred
  Layout();
  EXPECT_NEAR(PlaceIn(kids_[0], row_).w, 30 + 20.0f / 3.0f, 0.01f);
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenAreLeftOut) {
  MakeRow();
  h_->childForceExpandWidth = false;
  kids_[0]->gameObject()->SetActive(false);
  kids_[1]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  kids_[1]->anchoredPosition = {77, 0};
  Layout();
  ExpectPlaced(PlaceIn(kids_[2], row_), {10, 5, 50, 40}, "c first");
  EXPECT_FLOAT_EQ(kids_[1]->anchoredPosition.x, 77);  // untouched
}

TEST_F(LayoutTest, ColumnStacksFromTheTopWithSpacing) {
  Canvas* canvas = MakeCanvas();
  RectTransform* col = MakeBox("col", canvas, {0, 0}, {200, 500});
  auto* v = col->gameObject()->AddComponent<VerticalLayoutGroup>();
  v->padding = {0, 0, 20, 0};
  v->spacing = 8;
  v->childControlWidth = true;
  v->childForceExpandHeight = false;
  v->childAlignment = TextAnchor::UpperCenter;
  RectTransform* a = MakeBox("a", col, {0, 0}, {50, 60});
  RectTransform* b = MakeBox("b", col, {0, 0}, {50, 30});
  Layout();
  ExpectPlaced(PlaceIn(a, col), {0, 20, 200, 60}, "a");
  ExpectPlaced(PlaceIn(b, col), {0, 88, 200, 30}, "b");
}

TEST_F(LayoutTest, NestedGroupsAndFitterSizeAListToItsContent) {
  Canvas* canvas = MakeCanvas();
  RectTransform* list = MakeRect("list", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  v->spacing = 10;
  v->padding = {0, 0, 5, 5};
  v->childControlWidth = true;
  v->childControlHeight = true;
  v->childForceExpandHeight = false;
  auto* fit = list->gameObject()->AddComponent<ContentSizeFitter>();
  fit->verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) {
    RectTransform* rowRt = MakeBox("row", list, {0, 0}, {10, 10});
    auto* h = rowRt->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->padding = {0, 0, 10, 10};
    MakeBox("cell", rowRt, {0, 0}, {40, 60});  // a row asks for 80 high
  }
  Layout();
  EXPECT_NEAR(list->rect().height, 5 + 4 * 80 + 3 * 10 + 5, 0.01f);
  EXPECT_NEAR(list->rect().width, 540, 0.01f);
  // The list hangs from the top of the screen.
  EXPECT_NEAR(list->ScreenBounds().y + list->rect().height, 960, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsOfEqualCells) {
  Canvas* canvas = MakeCanvas();
  RectTransform* grid = MakeBox("grid", canvas, {0, 0}, {330, 300});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 10};
  g->padding = {5, 5, 5, 5};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(MakeBox("cell", grid, {0, 0}, {1, 1}));
  Layout();
  // (330 - 10 + 10) / 110 = 3 columns.
  ExpectPlaced(PlaceIn(cells[0], grid), {5, 5, 100, 50}, "0");
  ExpectPlaced(PlaceIn(cells[2], grid), {225, 5, 100, 50}, "2");
  ExpectPlaced(PlaceIn(cells[3], grid), {5, 65, 100, 50}, "3");
  ExpectPlaced(PlaceIn(cells[6], grid), {5, 125, 100, 50}, "6");

  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  g->childAlignment = TextAnchor::UpperCenter;
  auto* fit = grid->gameObject()->AddComponent<ContentSizeFitter>();
  fit->verticalFit = FitMode::PreferredSize;
  Layout();
  // Two columns (210 wide) centred in the 320 inner width; 4 rows decide the height.
  ExpectPlaced(PlaceIn(cells[3], grid), {5 + 55 + 110, 65, 100, 50}, "3 in two columns");
  EXPECT_NEAR(grid->rect().height, 10 + 4 * 50 + 3 * 10, 0.01f);
}

TEST_F(LayoutTest, GridShapeConstraints) {
  GridLayoutGroup g;
  g.cellSize = {100, 100};
  int cols = 0, rows = 0;
  g.GridShape(0, 50, &cols, &rows);  // no room for a cell and no children: still one of each
  EXPECT_EQ(cols, 1);
  EXPECT_EQ(rows, 1);
  g.constraint = GridLayoutGroup::Constraint::FixedRowCount;
  g.constraintCount = 3;
  g.GridShape(7, 0, &cols, &rows);
  EXPECT_EQ(cols, 3);
  EXPECT_EQ(rows, 3);
  g.constraintCount = 0;  // a count below one counts as one
  g.GridShape(4, 0, &cols, &rows);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(cols, 4);
}

TEST_F(LayoutTest, ForceRebuildAppliesChangesAtOnce) {
  MakeRow();
  h_->childForceExpandWidth = false;
  Layout();
  kids_[0]->sizeDelta.x = 100;
  LayoutRebuilder::ForceRebuildLayoutImmediate(row_);
  EXPECT_NEAR(PlaceIn(kids_[1], row_).x, 120, 0.01f);
}

}  // namespace
