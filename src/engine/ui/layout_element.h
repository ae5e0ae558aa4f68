#pragma once
// Overrides the sizes a layout group reads from an element. A negative value means "not set":
// the group then uses the element's own size (or its text's or nested group's measured size).
// ignoreLayout takes the element out of its parent's layout altogether.
#include "engine/object/component.h"

namespace engine {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine
