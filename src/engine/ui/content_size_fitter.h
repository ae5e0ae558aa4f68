#pragma once
// Sizes its own element to the minimum or preferred size of its content (a layout group's
// children, a text's lines). A scroll view's content usually carries one of these.
#include "engine/object/component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  FitMode fit(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }
};

}  // namespace engine
