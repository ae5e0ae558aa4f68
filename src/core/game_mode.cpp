/*
 * Converts between GameMode values and their exact, case-sensitive names through one table.
 */
#include "core/game_mode.h"

#include <array>

namespace {
// Indexed by the enum's number, so the order must match GameMode.
constexpr std::array<const char*, 5> kNames = {"Non", "Standard", "Bombs", "Kunais", "Count"};
}

std::string GameModeName(GameMode mode) {
  auto index = static_cast<int32_t>(mode);
  // Checked before indexing: 7 returns "7".
  if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
  return kNames[static_cast<size_t>(index)];
}

std::optional<GameMode> GameModeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<GameMode>(i);
  return std::nullopt;
}
