#pragma once
// Whether a straight aim points at a target: the cosine between the aim and the line from the
// aim's origin to the target is within `offset` of 1 (0.05 is a cone of about 18°). Enemies use
// it to look scared while the player aims at their head.
#include <cmath>

#include "engine/core/math.h"

inline bool IsAimedAt(engine::Vec2 origin, engine::Vec2 target, engine::Vec2 aim, float offset) {
  engine::Vec2 toTarget = (target - origin).Normalized();
  engine::Vec2 direction = aim.Normalized();
  return std::fabs(1.0f - engine::Vec2::Dot(toTarget, direction)) < offset;
}
