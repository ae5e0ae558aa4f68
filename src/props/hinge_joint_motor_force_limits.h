#pragma once
// HingeJointMotorForceLimits: keeps a hinged prop's world angle, read in [0, 360), between two
// bounds each physics step. The lower bound is applied first, so an angle just under 360
// (a small negative tilt) counts as past the upper bound.
#include "engine/object/component.h"

class HingeJointMotorForceLimits : public engine::Component {
 public:
  float lowerLimit = 0.0f;    // degrees
  float upperLimit = 360.0f;  // degrees

  void FixedUpdate() override;
  // The angle the limits leave of a world angle in [0, 360).
  float Clamped(float degrees) const;
};
