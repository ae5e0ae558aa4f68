/*
 * Formats level paths and instantiates levels. SpawnLevel takes its path from the mode's data, not
 * from the formatter here, so a mode can replay another level's template.
 */
#include "levels/levels_builder.h"

#include <fmt/format.h>

#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "levels/game_mode_data_manager.h"

std::string LevelsBuilder::GetLevelPath(GameMode mode, int worldId, int levelId) {
  return fmt::format("{0}/Level{1}_{2}", GameModeName(mode), worldId, levelId);
}

engine::GameObject* LevelsBuilder::SpawnLevel(GameMode mode, const LevelData& levelData) {
  GameModeDataManager* manager = GameModeDataManager::instance();
  // A missing manager and a mode without data end in the same error below.
  IGameModeData* data = manager ? manager->GetGameModeData(mode) : nullptr;
  if (!data) {
    engine::Log::Error("No data for mode {}: no level can be built", GameModeName(mode));
    return nullptr;
  }
  return engine::Templates::Instantiate(data->GetLevelPath(levelData));
}
