#pragma once
// What a thrower shows while aiming: a preview of the flight from the throw point, and whether
// that preview passes near a point (enemies use it to look scared). The world is flat, so the
// positions are 2D; the third axis is always zero.
#include "engine/core/math.h"

class IThrowIndicator {
 public:
  virtual ~IThrowIndicator() = default;
  // originForce: the throw point; throwDirection × force is the throw before the physics step;
  // mass and gravity (scale) are the projectile's body settings.
  virtual void Show(engine::Vec2 originForce, engine::Vec2 throwDirection, float force, float mass, float gravity) = 0;
  virtual void Hide() = 0;
  virtual bool IsOverlapping(engine::Vec2 point) const = 0;
};
