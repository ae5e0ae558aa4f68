#pragma once
// The start-up scene: brings the cross-scene singletons up in order, counts the run and opens the
// main menu.
#include "engine/object/component.h"

class LoadingSceneController : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Coroutine StartUp();
};
