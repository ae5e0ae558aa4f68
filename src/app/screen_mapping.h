#pragma once
// World units to screen pixels for replayed input, through the game camera.
#include "engine/core/math.h"

namespace app {

// The portrait view's half-height in world units.
constexpr float kDefaultOrthographicSize = 16.2f;

// Screen pixels, origin bottom-left, of a world point as the main camera shows it. With no
// camera in the scene: a view of orthographic size 16.2 (half-height in world units) centred on
// the origin, filling the engine's screen.
engine::Vec2 WorldToScreen(engine::Vec2 world);

}  // namespace app
