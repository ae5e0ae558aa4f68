#pragma once
// The chest shop offered at the end of some worlds. Here: its offer rule, which the level
// controller asks before it opens the shop's template.
#include "engine/object/component.h"

class ChestsShop : public engine::Component {
 public:
  // Every shopPanelRatio-th completed world from shopPanelAfter on, while a skin is still locked.
  static bool CanBeShown();
};
