#pragma once
// The selection functions the menus and the level controller share.
#include <memory>

#include "core/game_mode.h"

class LevelData;

class GameplayHelper {
 public:
  // The mode's level after this one; null when there is none.
  static std::shared_ptr<LevelData> GetNextLevel(GameMode mode, int absoluteLevelId);
  // Stores (mode, level) as the current selection.
  static void InitializeGameData(GameMode mode, std::shared_ptr<LevelData> levelData);
  // Looks the level up in the mode's data, stores it as the selection and returns it.
  static std::shared_ptr<LevelData> InitializeGameData(GameMode mode, int absoluteLevelID);
  static int GetWinMoney();
};
