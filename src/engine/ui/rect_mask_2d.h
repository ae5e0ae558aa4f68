#pragma once
// Clips the drawing and the pointer hits of every descendant to this element's rectangle (its
// screen bounds). Masks nest: a descendant is clipped by every mask above it.
#include "engine/object/component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
