#pragma once
// Turns a selected level into its template path and puts the level in the scene.
#include <string>

#include "core/game_mode.h"
#include "levels/level_data.h"

namespace engine {
class GameObject;
}

class LevelsBuilder {
 public:
  // "{0}/Level{1}_{2}": Standard, world 2, level 3 is "Standard/Level2_3".
  static std::string GetLevelPath(GameMode mode, int worldId, int levelId);
  // Instantiates the level template of the mode's data for that level; null (and an error) when
  // the mode has no data or the template cannot be built.
  static engine::GameObject* SpawnLevel(GameMode mode, const LevelData& levelData);
};
