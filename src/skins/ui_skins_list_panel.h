#pragma once
// The skins panel's closing signal, which the main menu waits for to show its buttons again.
#include "engine/core/event.h"

class UI_SkinsListPanel {
 public:
  // Raised when the panel starts closing.
  static inline engine::Event<> onPanelClosed;
};
