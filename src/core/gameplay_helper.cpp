/*
 * Answers level look-ups from a mode's data and keeps the chosen mode and level in
 * Globals::gameData, coping with either singleton being null.
 */
#include "core/gameplay_helper.h"

#include "core/globals.h"
#include "levels/game_mode_data_manager.h"

namespace {
IGameModeData* ModeData(GameMode mode) {
  GameModeDataManager* manager = GameModeDataManager::instance();
  return manager ? manager->GetGameModeData(mode) : nullptr;
}
}  // namespace

std::shared_ptr<LevelData> GameplayHelper::GetNextLevel(GameMode mode, int absoluteLevelId) {
  IGameModeData* data = ModeData(mode);
  // Ids are taken as consecutive: after level 7 it asks for 8.
  return data ? data->GetLevel(absoluteLevelId + 1) : nullptr;
}

void GameplayHelper::InitializeGameData(GameMode mode, std::shared_ptr<LevelData> levelData) {
  if (Globals* g = Globals::instance()) g->gameData = GameData(mode, std::move(levelData));
}

std::shared_ptr<LevelData> GameplayHelper::InitializeGameData(GameMode mode, int absoluteLevelID) {
  IGameModeData* data = ModeData(mode);
  std::shared_ptr<LevelData> level = data ? data->GetLevel(absoluteLevelID) : nullptr;
  // A null level is stored too, so a failed look-up replaces the earlier selection instead of
  // keeping it.
  InitializeGameData(mode, level);
  return level;
}

int GameplayHelper::GetWinMoney() {
  Globals* g = Globals::instance();
  return g ? g->winMoney : 100;
}
