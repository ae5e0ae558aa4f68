#pragma once
// What layout groups and size fitters read from an element along one axis (0 = x, 1 = y).
#include <vector>

namespace engine {

class RectTransform;

struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// Sizes an element asks for: a LayoutElement's values where set, else the measured size of
// its nested layout group or its text, else its own current size (sizeDelta) as the preferred
// size with no minimum.
LayoutSizes GetLayoutSizes(RectTransform* element, int axis);

// The children a layout group arranges: active, with a RectTransform, not ignoring layout.
std::vector<RectTransform*> LayoutChildren(RectTransform* parent);

}  // namespace engine
