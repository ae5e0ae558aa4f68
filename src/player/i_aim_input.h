#pragma once
// An input component that turns the primary pointer into aim begin / update / end and sends
// them to its listeners.
#include "engine/core/math.h"

class IAimListener;

class IAimInput {
 public:
  virtual ~IAimInput() = default;
  // Throwing input: the world point of the press. Direction input: the aim origin's position.
  virtual engine::Vec2 AimPosition() const = 0;
  // Adds a listener once; a listener already there changes nothing.
  virtual void Register(IAimListener* listener) = 0;
  virtual void Unregister(IAimListener* listener) = 0;
};
