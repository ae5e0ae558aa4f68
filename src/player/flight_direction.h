#pragma once
// Small rules shared by everything the game sends flying along a line (the dashing character,
// kunais): which way an object faces along its flight, and how a portal turns a velocity.
#include <cmath>

#include "engine/core/math.h"

// World rotation (degrees) that points an object's up axis along a direction.
inline float UpAlong(engine::Vec2 direction) {
  return std::atan2(direction.y, direction.x) * engine::kRad2Deg - 90.0f;
}

// The sign of a number, with zero counted as positive.
inline float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// A portal keeps the speed and the vertical part of a velocity; only the horizontal part turns
// round when the exit faces the other way.
inline engine::Vec2 TeleportedVelocity(engine::Vec2 velocity, engine::Vec2 exitDirection) {
  if (SignOf(velocity.x) != SignOf(exitDirection.x)) velocity.x = -velocity.x;
  return velocity;
}
