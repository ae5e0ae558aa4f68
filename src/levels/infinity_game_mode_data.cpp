/*
 * Gives a looping mode its endless levels: GetLevel computes a record for whatever number is
 * asked, and GetLevelPath maps numbers beyond the last authored world onto the replay list.
 * GetLevelPath also records the requested id and the id of the level really played, so it changes
 * state and is more than a lookup.
 */
#include "levels/infinity_game_mode_data.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "levels/levels_builder.h"
#include "save/user_preferences.h"

// Never returns null, unlike the finite mode. If a world had 10 levels, id 25 would be world 3,
// level 5.
std::shared_ptr<LevelData> InfinityGameModeData::GetLevel(int absoluteLevelId) const {
  // C++ division truncates toward zero and % keeps the dividend's sign, as the numbering expects.
  int worldId = (absoluteLevelId - 1) / LEVELS_IN_WORLD + 1;
  int levelId = (absoluteLevelId - 1) % LEVELS_IN_WORLD + 1;
  // Every level of a looping mode, authored or replayed, gets six throws; the authored records
  // are not consulted.
  return std::make_shared<LevelData>(worldId, levelId, absoluteLevelId, 6, false);
}

// The caller must make sure the list is not empty, as count is a divisor. With 30 authored levels
// and 4 entries, 31 gives 0, 34 gives 3 and 35 gives 0 again. Adding count before the second
// remainder keeps ids at or below 30 from going negative.
int InfinityGameModeData::ReplayIndex(int absoluteLevelId, const WorldData& lastWorld) const {
  int lastAuthoredId = 0;
  for (const auto& l : lastWorld.levels) lastAuthoredId = std::max(lastAuthoredId, l.absoluteLevelId);
  const int count = static_cast<int>(repeatableLevels.size());
  return ((absoluteLevelId - lastAuthoredId - 1) % count + count) % count;
}

bool InfinityGameModeData::IsLastWorldLevel(int absoluteLevelId) const {
  return GetLevel(absoluteLevelId + 1)->worldId != GetLevel(absoluteLevelId)->worldId;
}

// Turns a name such as "Level2_3" into its absolute id: with 10 levels per world, 2 * 10 + 3 - 10
// = 13. Both numbers must use up their whole part; anything else gives -1.
int InfinityGameModeData::CalcRealAbsoluteOfLooped(const std::string& name) {
  std::string rest = name;
  for (size_t p; (p = rest.find("Level")) != std::string::npos;) rest.erase(p, 5);
  size_t sep = rest.find('_');
  if (sep == std::string::npos) return -1;
  int w = 0, l = 0;
  auto r1 = std::from_chars(rest.data(), rest.data() + sep, w);
  auto r2 = std::from_chars(rest.data() + sep + 1, rest.data() + rest.size(), l);
  if (r1.ec != std::errc() || r1.ptr != rest.data() + sep || r2.ec != std::errc() ||
      r2.ptr != rest.data() + rest.size())
    return -1;
  return w * LEVELS_IN_WORLD + l - LEVELS_IN_WORLD;
}

std::string InfinityGameModeData::GetLevelPath(const LevelData& levelData) {
  const WorldData* last = GetLastWorld();
  _absoluteId = levelData.absoluteLevelId;
  if (!last || levelData.worldId <= last->worldId) {
    _realAbsoluteId = levelData.absoluteLevelId;
    return LevelsBuilder::GetLevelPath(gameMode, levelData.worldId, levelData.levelId);
  }
  if (repeatableLevels.empty()) {
    // A mode that runs past its worlds needs replay entries; play its first level rather than fail.
    engine::Log::Error("Mode {} has no replay levels after world {}", GameModeName(gameMode), last->worldId);
    _realAbsoluteId = 1;
    return LevelsBuilder::GetLevelPath(gameMode, 1, 1);
  }
  const int index = ReplayIndex(levelData.absoluteLevelId, *last);
  // Index 0 starts a pass through the replay list, the first pass included. The looped counter
  // rises only if the player's data marks the next stage as new.
  if (index == 0) {
    if (UserPreferences* prefs = UserPreferences::instance()) {
      PlayerData& data = prefs->playerData;
      if (bool* next = data.IsNextStageNewLvl(gameMode); next && *next) {
        if (int* looped = data.LoopedLvl(gameMode)) *looped = engine::SaturatingAdd(*looped, 1);
      }
    }
  }
  _realAbsoluteId = CalcRealAbsoluteOfLooped(repeatableLevels[static_cast<size_t>(index)]);
  return GameModeName(gameMode) + "/" + repeatableLevels[static_cast<size_t>(index)];
}
