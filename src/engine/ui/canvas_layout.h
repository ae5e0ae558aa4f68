#pragma once
// The canvas layout pass: computes every rectangle of one canvas top-down (size fitters, then
// the element's own rectangle, then its layout group placing the children) and lists the
// visible graphics in drawing order with their clip and group alpha.
#include <vector>

#include "engine/core/math.h"
#include "engine/object/object.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

struct CanvasDrawItem {
  Ref<Graphic> graphic;
  Rect clip;  // screen pixels, origin bottom-left; meaningful when clipped
  bool clipped = false;
  float alpha = 1.0f;          // canvas groups multiplied down the tree
  bool blocksRaycasts = true;  // canvas groups and'ed down the tree
};

class CanvasLayout {
 public:
  // Recomputes the canvas for a screen of that size; fills `items` (when given) in drawing order.
  static void Update(Canvas& canvas, Vec2 screenSize, std::vector<CanvasDrawItem>* items);

 private:
  struct Walk {
    float alpha = 1.0f;
    bool blocks = true;
    bool visible = true;
    bool clipped = false;
    Rect clip{};
  };
  static void UpdateNode(RectTransform* rt, const RectTransform* parent, Walk walk, std::vector<CanvasDrawItem>* items);
  static void ComputeRect(RectTransform* rt, const RectTransform* parent);
  static void VisitChildren(RectTransform* rt, const Walk& walk, std::vector<CanvasDrawItem>* items);
};

}  // namespace engine
