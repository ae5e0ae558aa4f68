#pragma once
// TeleportationReceiver: how a portal reaches a traveller. The portal only announces the jump
// (exit position and the exit portal's facing); the traveller's own handler moves it there and
// turns its horizontal motion (see TeleportedVelocity).
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

class TeleportationReceiver : public engine::Component {
 public:
  using TeleportationEvent = engine::Event<engine::Vec2, engine::Vec2>;

  TeleportationEvent onTeleportation;  // (position, direction)

  void Teleport(engine::Vec2 position, engine::Vec2 direction) { onTeleportation.Raise(position, direction); }
};

// The velocity a traveller leaves the exit portal with: vertical kept, horizontal flipped when it
// points against the exit's facing. Zero counts as facing right, so a straight fall stays
// straight and an upward-facing exit keeps the horizontal sense.
inline engine::Vec2 TeleportedVelocity(engine::Vec2 velocity, engine::Vec2 direction) {
  const bool sameSense = (velocity.x >= 0.0f) == (direction.x >= 0.0f);
  return {sameSense ? velocity.x : -velocity.x, velocity.y};
}
