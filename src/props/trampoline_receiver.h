#pragma once
// Marks what a trampoline can bounce (the player): the trampoline calls Rise with its up
// direction and the template connects the bounce (PlayerController.OnTrampolineBounce).
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

class TrampolineReceiver : public engine::Component {
 public:
  using TrampolineEvent = engine::Event<engine::Vec2>;
  TrampolineEvent onTrapolineEnter;

  void Rise(engine::Vec2 reflectDirection) { onTrapolineEnter.Raise(reflectDirection); }
};
