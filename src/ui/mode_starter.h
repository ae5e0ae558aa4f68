#pragma once
// Starting a mode from the menu: its last unlocked level, or the new-levels pop-up when the
// player is past the mode's authored levels.
#include "core/game_mode.h"

namespace engine {
struct TemplateRef;
}

// Stores the selection and loads the game room; or builds `newLevelsPopUp` and stays. True when
// the game room was asked for.
bool StartModeAtLastUnlockedLevel(GameMode mode, const engine::TemplateRef& newLevelsPopUp);
