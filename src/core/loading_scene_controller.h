#pragma once
// The start-up scene: brings the cross-scene singletons up in order, counts the run and opens the
// main menu.
#include "engine/object/component.h"

class LoadingSceneController : public engine::Component {
 public:
  void Start() override;

  // Brings the cross-scene singletons up in their order and counts the run: what every run does
  // first, whether it opens on the start-up scene or straight in a level.
  static void StartServices();

 private:
  engine::Coroutine StartUp();
};
