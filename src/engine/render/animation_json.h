#pragma once
// Small readers shared by the JSON data of effects, rigs and animations (vectors, colours).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// A cache key for data parsed from a resource path: the same path under another resources
// folder (tests use their own) is another entry.
std::string ResourceCacheKey(std::string_view path);

// [x, y] or a single number (both components). False when the value has another shape.
bool ReadVec2(const nlohmann::json& j, Vec2& out);
// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with channels 0..1. False when malformed.
bool ReadColor(const nlohmann::json& j, Color& out);

}  // namespace engine
