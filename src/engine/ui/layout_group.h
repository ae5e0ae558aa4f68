#pragma once
// Layout groups arrange their children's rectangles. They run inside the canvas layout pass,
// after their own rectangle is known and before the children's rectangles are computed; a
// child they place gets its anchors pinned to the parent's top-left corner.
#include <vector>

#include "engine/object/component.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/ui_types.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Sizes the group asks for along an axis, from its children.
  virtual LayoutSizes CalculateLayout(RectTransform* self, int axis) = 0;
  // Places the children inside the group's current rectangle.
  virtual void SetLayout(RectTransform* self) = 0;

 protected:
  // Puts a child at `pos` (from the parent's top-left corner: x right, y down) with `size`;
  // a size below zero along an axis keeps the child's own size there.
  static void PlaceChild(RectTransform* child, Vec2 pos, Vec2 size);
};

// A row (horizontal) or a column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  LayoutSizes CalculateLayout(RectTransform* self, int axis) override;
  void SetLayout(RectTransform* self) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  LayoutSizes ChildSizes(RectTransform* child, int axis) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Equal cells filled row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  LayoutSizes CalculateLayout(RectTransform* self, int axis) override;
  void SetLayout(RectTransform* self) override;

  // Columns and rows used for `count` children inside a rectangle of that width.
  void GridShape(int count, float width, int* columns, int* rows) const;
};

// Rebuilds layouts at once instead of waiting for the next pass (after filling a list, before
// reading sizes or setting a scroll position).
namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform* root);
}

}  // namespace engine
