#pragma once
// The three game modes. Their names ("Standard", "Bombs", "Kunais") appear in resource paths and
// analytics parameters, their numbers in progress file names, so both are part of the data.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/trace_value.h"

enum class GameMode : int32_t {
  Non = 0,  // nothing selected
  Standard = 1,
  Bombs = 2,
  Kunais = 3,
  Count = 4,  // the number of values, never a real mode
};

// "Non", "Standard", "Bombs", "Kunais", "Count"; a value outside the list reads as its number.
std::string GameModeName(GameMode mode);
// The mode of that exact name, or none.
std::optional<GameMode> GameModeFromName(std::string_view name);

inline engine::TraceValue ToTraceValue(GameMode mode) { return GameModeName(mode); }
