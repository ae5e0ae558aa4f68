#pragma once
// A standing pose chosen by the tilt of the surface the character stands on.
#include <string>
#include <vector>

#include "engine/core/math.h"

struct AngleDependantAnimation {
  // Inclusive tilt range in degrees: 0 floor, 90 wall, 180 ceiling.
  engine::Vec2 AngleRange;
  // Shift of the animated body for this range.
  engine::Vec2 AnimationOffset;
  std::string WideAnimationName;    // both feet on the surface
  std::string NarrowAnimationName;  // a ledge too narrow for both feet
  std::vector<std::string> BoredAnimations;
};
