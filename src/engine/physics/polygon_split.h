#pragma once
// Splits a simple polygon outline into convex pieces of at most `maxVertices` vertices, each in
// counter-clockwise order. Ear clipping gives triangles, which are then merged greedily while the
// result stays convex. Returns no pieces for fewer than three usable points.
#include <vector>

#include "engine/core/math.h"

namespace engine {

std::vector<std::vector<Vec2>> SplitIntoConvex(std::vector<Vec2> outline, int maxVertices = 8);

// Twice the signed area: positive for counter-clockwise outlines.
float SignedArea2(const std::vector<Vec2>& outline);

}  // namespace engine
