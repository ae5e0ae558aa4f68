/*
 * Measures and places the children of rows, columns and grids. CalculateLayout reports what a
 * group asks for along one axis, and through GetLayoutSizes it recurses into nested groups.
 * SetLayout reads the group's own computed rectangle, works out a position and size for each
 * child, and hands them to PlaceChild, which writes them into the child's anchors, sizeDelta and
 * anchoredPosition. The group's rectangle must therefore be current before SetLayout runs.
 * ForceRebuildLayoutImmediate asks the UI system for an update at once.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
Vec2 RectSize(const RectTransform* rt) { return {rt->rect().width, rt->rect().height}; }
// Fraction of the free space that goes before the content along an axis (x from the left, y from the top).
float AlignmentOnAxis(TextAnchor a, int axis) { return axis == 0 ? AnchorFractionX(a) : AnchorFractionFromTop(a); }
float PaddingStart(const RectOffset& p, int axis) { return axis == 0 ? p.left : p.top; }
float PaddingTotal(const RectOffset& p, int axis) { return axis == 0 ? p.horizontal() : p.vertical(); }
}  // namespace

// Sizes are driven first because the position below is computed from the resulting sizeDelta. With
// both anchors on the parent's top-left corner, sizeDelta is the child's whole size. The y sign
// flips because pos runs down while anchoredPosition runs up: pos (10, 20), size (100, 40) and a
// centred pivot give (60, -40).
void LayoutGroup::PlaceChild(RectTransform* child, Vec2 pos, Vec2 size) {
  if (size.x >= 0) child->DriveSize(0, size.x);
  if (size.y >= 0) child->DriveSize(1, size.y);
  Vec2 s = child->sizeDelta;
  child->anchorMin = {0, 1};
  child->anchorMax = {0, 1};
  child->anchoredPosition = {pos.x + child->pivot.x * s.x, -(pos.y + (1.0f - child->pivot.y) * s.y)};
}

// ---- rows and columns ----

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s = GetLayoutSizes(child, axis);
  if (!control) {
    // The child keeps its own size; the group only positions it.
    float own = child->AuthoredSize(axis);
    // Equal minimum and preferred sizes keep the child from being squeezed; its flexible share
    // still counts and widens the slot around it.
    s.min = own;
    s.preferred = own;
  }
  // Forced expansion gives each child a weight of at least 1, and a larger weight of its own is
  // kept.
  if (expand) s.flexible = std::fmax(s.flexible, 1.0f);
  return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayout(RectTransform* self, int axis) {
  std::vector<RectTransform*> children = LayoutChildren(self);
  // True for a column on the y axis and for a row on the x axis. Along that axis sizes add up;
  // across it the largest child decides.
  bool along = (axis == 1) == vertical_;
  LayoutSizes total;
  float pad = PaddingTotal(padding, axis);
  for (RectTransform* c : children) {
    LayoutSizes s = ChildSizes(c, axis);
    if (along) {
      total.min += s.min;
      total.preferred += s.preferred;
      total.flexible += s.flexible;
    } else {
      total.min = std::fmax(total.min, s.min);
      total.preferred = std::fmax(total.preferred, s.preferred);
      total.flexible = std::fmax(total.flexible, s.flexible);
    }
  }
  // Three children of 50 with spacing 10 and total padding 10 ask for 150 + 20 + 10 = 180.
  if (along && children.size() > 1) {
    float gaps = spacing * static_cast<float>(children.size() - 1);
    total.min += gaps;
    total.preferred += gaps;
  }
  total.min += pad;
  total.preferred = std::fmax(total.preferred + pad, total.min);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(RectTransform* self) {
  std::vector<RectTransform*> children = LayoutChildren(self);
  if (children.empty()) return;
  Vec2 size = RectSize(self);
  // A size of -1 tells PlaceChild to leave that axis alone, so it stays in place for children the
  // group does not control.
  std::vector<Vec2> pos(children.size()), sz(children.size(), Vec2{-1, -1});

  for (int axis = 0; axis < 2; ++axis) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float full = Get(size, axis);
    float inner = full - PaddingTotal(padding, axis);
    float align = AlignmentOnAxis(childAlignment, axis);
    bool along = (axis == 1) == vertical_;

    if (!along) {
      // Across the row: each child fills or sits aligned in the inner size.
      for (size_t i = 0; i < children.size(); ++i) {
        LayoutSizes s = ChildSizes(children[i], axis);
        // A flexible child may fill the inner size, while others stop at their preferred size.
        // With inner 180, preferred 100 and no flexibility the child gets 100, and centring puts
        // 40 before it.
        float childSize =
            control ? Clamp(inner, s.min, s.flexible > 0 ? full : s.preferred) : children[i]->AuthoredSize(axis);
        float start = PaddingStart(padding, axis) + (inner - childSize) * align;
        (axis == 0 ? pos[i].x : pos[i].y) = start;
        if (control) (axis == 0 ? sz[i].x : sz[i].y) = childSize;
      }
      continue;
    }

    // Along the row: share the space between minimum, preferred and flexible sizes.
    LayoutSizes totals = CalculateLayout(self, axis);
    float flexMultiplier = 0;
    float offset = PaddingStart(padding, axis);
    // The preferred total already holds padding and gaps, so the surplus is pure free space. If no
    // child is flexible it shifts the whole block by the alignment; otherwise it is shared by
    // weight: a surplus of 100 over weights 1 and 3 gives 25 and 75.
    float surplus = full - totals.preferred;
    if (surplus > 0) {
      if (totals.flexible <= 0)
        offset += surplus * align;
      else
        flexMultiplier = surplus / totals.flexible;
    }
    float minMaxLerp = 0;
    // Below the preferred total, children shrink in step towards their minimum. A full size of 150
    // between totals 100 and 200 gives 0.5, so a child with minimum 40 and preferred 100 gets 70.
    // Below the minimum total the clamp holds them at their minimum and they overflow. The test
    // avoids dividing by zero.
    if (totals.min != totals.preferred) minMaxLerp = Clamp01((full - totals.min) / (totals.preferred - totals.min));

    for (size_t i = 0; i < children.size(); ++i) {
      LayoutSizes s = ChildSizes(children[i], axis);
      float slot = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
      float childSize = control ? slot : children[i]->AuthoredSize(axis);
      float within = control ? 0.0f : (slot - childSize) * align;  // a fixed-size child sits aligned in its slot
      (axis == 0 ? pos[i].x : pos[i].y) = offset + within;
      if (control) (axis == 0 ? sz[i].x : sz[i].y) = childSize;
      // Advancing by the slot, not by the child's size, keeps a fixed-size child's unused share of
      // the space around it.
      offset += slot + spacing;
    }
  }
  // Placement waits until both axes are worked out, since PlaceChild takes the full position and
  // size together.
  for (size_t i = 0; i < children.size(); ++i) PlaceChild(children[i], pos[i], sz[i]);
}

// ---- grid ----

void GridLayoutGroup::GridShape(int count, float width, int* columns, int* rows) const {
  int cols = 1, rws = 1;
  int n = std::max(count, 0);
  // Keeps the divisors below from being zero when constraintCount is zero or negative.
  int fixed = std::max(constraintCount, 1);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      cols = fixed;
      // Rounds up, so 7 children in 3 columns take 3 rows.
      rws = std::max(1, (n + cols - 1) / cols);
      break;
    case Constraint::FixedRowCount:
      rws = fixed;
      cols = std::max(1, (n + rws - 1) / rws);
      break;
    case Constraint::Flexible: {
      float step = cellSize.x + spacing.x;
      // The last column needs no gap after it, so one extra spacing lets every column cost a full
      // step: width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition
      // stops rounding from losing a column that fits exactly.
      float room = width - padding.horizontal() + spacing.x + 0.001f;
      // A step of zero or less cannot be divided by, so the grid falls back to one column.
      cols = step > 0 ? std::max(1, static_cast<int>(std::floor(room / step))) : 1;
      rws = std::max(1, (n + cols - 1) / cols);
      break;
    }
  }
  *columns = cols;
  *rows = rws;
}

LayoutSizes GridLayoutGroup::CalculateLayout(RectTransform* self, int axis) {
  int n = static_cast<int>(LayoutChildren(self).size());
  int cols = 1, rows = 1;
  LayoutSizes s;
  if (axis == 0) {
    if (constraint == Constraint::FixedColumnCount) {
      cols = std::max(constraintCount, 1);
    } else if (constraint == Constraint::FixedRowCount) {
      GridShape(n, 0, &cols, &rows);
    } else {
      // The width is what is being asked for here, so a flexible grid proposes a nearly square
      // shape: 10 children ask for 4 columns. Its minimum is a single column, as it can wrap.
      cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    s.preferred = padding.horizontal() + cols * cellSize.x + (cols - 1) * spacing.x;
    s.min = constraint == Constraint::Flexible ? padding.horizontal() + cellSize.x : s.preferred;
  } else {
    // The row count depends on the computed width, so the height is right once the x axis has been
    // laid out.
    GridShape(n, self->rect().width, &cols, &rows);
    s.preferred = padding.vertical() + rows * cellSize.y + (rows - 1) * spacing.y;
    s.min = s.preferred;
  }
  return s;
}

void GridLayoutGroup::SetLayout(RectTransform* self) {
  std::vector<RectTransform*> children = LayoutChildren(self);
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int cols = 1, rows = 1;
  GridShape(n, self->rect().width, &cols, &rows);
  // Alignment uses the cells really occupied: 2 children in a 5 column grid are centred as a block
  // of 2. With 4 fixed rows and 5 children there are 2 columns, and just 3 rows count.
  int usedCols = std::min(cols, n);
  int usedRows = std::min(rows, (n + cols - 1) / cols);
  Vec2 block{usedCols * cellSize.x + (usedCols - 1) * spacing.x, usedRows * cellSize.y + (usedRows - 1) * spacing.y};
  Vec2 inner{self->rect().width - padding.horizontal(), self->rect().height - padding.vertical()};
  Vec2 start{padding.left + (inner.x - block.x) * AnchorFractionX(childAlignment),
             padding.top + (inner.y - block.y) * AnchorFractionFromTop(childAlignment)};
  for (int i = 0; i < n; ++i) {
    // With 3 columns, child 4 lands in column 1 of row 1, counting from zero.
    int col = i % cols, row = i / cols;
    Vec2 pos{start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)};
    PlaceChild(children[static_cast<size_t>(i)], pos, cellSize);
  }
}

}  // namespace engine

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  UiSystem& ui = Engine::Current().GetSystem<UiSystem>();
  // Twice: a wrapped text measures its height at the width the first pass gave it.
  ui.UpdateCanvasOf(root);
  ui.UpdateCanvasOf(root);
}

}  // namespace engine
