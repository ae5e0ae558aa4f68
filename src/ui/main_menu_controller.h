#pragma once
// The main menu scene's own controller. Coming back from a level, the music must be heard open
// again: the level muffled it with a low-pass filter.
#include "engine/object/component.h"

class MainMenuController : public engine::Component {
 public:
  void Start() override;
};
