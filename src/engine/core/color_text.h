#pragma once
// Colours written as text in authored data: "#RRGGBB" or "#RRGGBBAA".
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
