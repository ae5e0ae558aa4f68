#pragma once
// What the throwing characters create: a kunai takes a unit direction, a grenade a throw impulse.
#include "engine/core/math.h"
#include "engine/object/component.h"

class IBullet : public engine::Component {
 public:
  virtual void Shoot(engine::Vec2 value) = 0;
};
