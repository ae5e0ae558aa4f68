#pragma once
// The game room's restart button: asks the level controller for a restart.
#include "engine/object/component.h"

class RestartButton : public engine::Component {
 public:
  void OnRestart();
};
