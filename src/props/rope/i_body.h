#pragma once
// A point of the spring rope: where it is, how fast it goes, how heavy it is.
#include "engine/core/math.h"

namespace QuorvexRope {

class IBody {
 public:
  virtual ~IBody() = default;
  virtual engine::Vec2 Position() const = 0;
  virtual void SetPosition(engine::Vec2 p) = 0;
  virtual engine::Vec2 Velocity() const = 0;
  virtual void SetVelocity(engine::Vec2 v) = 0;
  virtual float Mass() const = 0;
  virtual void SetMass(float m) = 0;
};

}  // namespace QuorvexRope
