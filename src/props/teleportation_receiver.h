#pragma once
// TeleportationReceiver: how a portal reaches a traveller. The portal only announces the jump
// (exit position and the exit portal's facing); the traveller's own handler moves it there and
// turns its horizontal motion (TeleportedVelocity in player/flight_direction.h).
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

class TeleportationReceiver : public engine::Component {
 public:
  using TeleportationEvent = engine::Event<engine::Vec2, engine::Vec2>;

  TeleportationEvent onTeleportation;  // (position, direction)

  void Teleport(engine::Vec2 position, engine::Vec2 direction) { onTeleportation.Raise(position, direction); }
};
