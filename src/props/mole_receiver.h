#pragma once
// MoleReceiver: what a mole knocks back when it hits it; the owner's template connects
// onMoleHit to its reaction (the player is blown back along its flight).
#include "engine/core/event.h"
#include "engine/object/component.h"

class MoleReceiver : public engine::Component {
 public:
  engine::Event<> onMoleHit;

  void Rise() { onMoleHit.Raise(); }
};
