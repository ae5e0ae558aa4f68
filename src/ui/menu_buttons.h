#pragma once
// The game room's button back to the main menu.
#include "engine/object/component.h"

// Leaves the game room for the main menu (through the level controller when there is one).
class BackToMenuButton : public engine::Component {
 public:
  void BackToMenu();
};
