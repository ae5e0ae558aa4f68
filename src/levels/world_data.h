/*
 * A world's id and name, with its levels held by value.
 */
#pragma once
#include <string>
#include <vector>

#include "levels/level_data.h"

struct WorldData {
  int worldId = 0;
  std::string worldName;
  std::vector<LevelData> levels;
};
