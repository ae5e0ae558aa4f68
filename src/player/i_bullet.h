#pragma once
// A thrown projectile: the thrower makes one from its template and launches it with Shoot. A
// kunai takes its unit direction, a grenade its launch impulse.
#include "engine/core/math.h"
#include "engine/object/component.h"

class IBullet : public engine::Component {
 public:
  virtual void Shoot(engine::Vec2 shot) = 0;
};
