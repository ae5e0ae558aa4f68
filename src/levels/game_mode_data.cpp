/*
 * Builds a mode's data from its JSON asset and answers questions about its worlds and levels by
 * searching the authored lists. FromJson picks the concrete type, reads the shared fields, then
 * hands the worlds one by one to ReadWorld, which numbers their levels with a counter running
 * across the whole mode. Those absolute ids are what GetLevel searches for and what the progress
 * records store, so authored order must stay stable.
 */
#include "levels/game_mode_data.h"

#include <algorithm>

#include "engine/core/json_read.h"
#include "levels/infinity_game_mode_data.h"
#include "levels/levels_builder.h"

int BaseGameModeData::OverallLevels() const {
  int n = 0;
  for (const auto& w : worldsData) n += static_cast<int>(w.levels.size());
  return n;
}

// With duplicate ids the first world wins. The pointer refers into worldsData and dies when that
// vector changes.
const WorldData* BaseGameModeData::GetWorld(int worldId) const {
  for (const auto& w : worldsData)
    if (w.worldId == worldId) return &w;
  return nullptr;
}

// The last world is the one with the highest id, wherever it stands in the list. Starting from the
// first world's id rather than 0 keeps this right for negative ids.
const WorldData* BaseGameModeData::GetLastWorld() const {
  if (worldsData.empty()) return nullptr;
  int last = worldsData.front().worldId;
  for (const auto& w : worldsData) last = std::max(last, w.worldId);
  return GetWorld(last);
}

std::vector<LevelData> BaseGameModeData::GetWorldLevels(int worldId) const {
  const WorldData* w = GetWorld(worldId);
  return w ? w->levels : std::vector<LevelData>{};
}

// Hands out a copy, so changes the caller makes do not reach the authored record.
std::shared_ptr<LevelData> GameModeData::GetLevel(int absoluteLevelId) const {
  for (const auto& w : worldsData)
    for (const auto& l : w.levels)
      if (l.absoluteLevelId == absoluteLevelId) return std::make_shared<LevelData>(l);
  return nullptr;
}

// Also true when the level is unknown or has no successor. If world 1 ends at level 10, then 10 is
// last because 11 belongs to world 2, while 9 is not.
bool GameModeData::IsLastWorldLevel(int absoluteLevelId) const {
  auto next = GetLevel(absoluteLevelId + 1);
  auto current = GetLevel(absoluteLevelId);
  return !next || !current || next->worldId != current->worldId;
}

std::string GameModeData::GetLevelPath(const LevelData& levelData) {
  return LevelsBuilder::GetLevelPath(gameMode, levelData.worldId, levelData.levelId);
}

namespace {

// Far above anything authored; a bigger mode is refused as damaged rather than built.
constexpr std::size_t kMaxWorlds = 1000;
constexpr int kMaxLevelsInWorld = 1000;
constexpr int kMaxWorldId = 1000000;
constexpr int kMaxStars = 1000000;
constexpr int kMaxBullets = 10000;

// The absolute counter is shared by reference between calls: if the first world has 3 levels, the
// second starts at 4. A world that is not an object comes back as a default one without levels and
// uses up no ids.
WorldData ReadWorld(engine::JsonReader& reader, const nlohmann::json& wj, bool useBullets, int& absolute) {
  WorldData w;
  if (!reader.IsObject(wj)) return w;
  reader.Read(wj, "worldId", w.worldId, -kMaxWorldId, kMaxWorldId);
  reader.Read(wj, "worldName", w.worldName);
  // Levels are listed one by one, or only counted.
  const nlohmann::json* listed = reader.Array(wj, "levels", false, kMaxLevelsInWorld);
  int levelCount = 0;
  if (!listed) reader.Read(wj, "levelCount", levelCount, 0, kMaxLevelsInWorld);
  int count = listed ? static_cast<int>(listed->size()) : levelCount;
  for (int i = 0; i < count; ++i) {
    // The id is taken before the entry is looked at, so a malformed entry still fills its place
    // and the levels after it keep their numbers.
    LevelData l(w.worldId, i + 1, ++absolute);
    // The mode's setting is the default; a listed level may override it below.
    l.useBullets = useBullets;
    if (listed) {
      engine::JsonReader::Scope scope(reader, fmt::format("levels[{}]", i));
      const nlohmann::json& lj = (*listed)[static_cast<size_t>(i)];
      if (reader.IsObject(lj)) {
        reader.Read(lj, "bulletsAmount", l.bulletsAmount, 0, kMaxBullets);
        reader.Read(lj, "useBullets", l.useBullets);
      }
    }
    w.levels.push_back(l);
  }
  return w;
}

}  // namespace

std::unique_ptr<BaseGameModeData> BaseGameModeData::FromJson(const nlohmann::json& j, const std::string& source) {
  engine::JsonReader reader(source, engine::LogLevel::Error);
  if (!reader.IsObject(j)) return nullptr;
  // An asset without a type is read as the finite kind.
  std::string kind = "GameModeData";
  reader.Read(j, "type", kind);
  std::unique_ptr<BaseGameModeData> data;
  if (kind == "InfinityGameModeData") {
    auto infinite = std::make_unique<InfinityGameModeData>();
    reader.Read(j, "repeatableLevels", infinite->repeatableLevels);
    data = std::move(infinite);
  } else if (kind == "GameModeData") {
    data = std::make_unique<GameModeData>();
  } else {
    reader.Error("type", fmt::format("unknown type '{}'", kind));
    return nullptr;
  }
  std::string modeName;
  if (!reader.Read(j, "gameMode", modeName, true)) return nullptr;
  // An unknown name becomes Non, so one test below refuses it along with the two enum values that
  // are not playable modes.
  data->gameMode = GameModeFromName(modeName).value_or(GameMode::Non);
  if (data->gameMode == GameMode::Non || data->gameMode == GameMode::Count) {
    reader.Error("gameMode", fmt::format("must name a mode, not '{}'", modeName));
    return nullptr;
  }
  reader.Read(j, "unlockStars", data->unlockStars, 0, kMaxStars);
  reader.Read(j, "mainIcon", data->mainIcon);
  if (const nlohmann::json* icons = reader.Object(j, "modeIcons")) {
    engine::JsonReader::Scope scope(reader, "modeIcons");
    reader.Read(*icons, "unlocked", data->modeIcons.unlocked);
    reader.Read(*icons, "locked", data->modeIcons.locked);
  }
  reader.Read(j, "modeNameSection", data->modeNameSection);
  // Has to be read before the worlds, since ReadWorld copies it into their levels.
  reader.Read(j, "useBullets", data->useBullets);
  // Worlds list their levels; absolute ids count from 1 across the mode in authored order.
  int absolute = 0;
  if (const nlohmann::json* worlds = reader.Array(j, "worldsData", false, kMaxWorlds)) {
    for (size_t i = 0; i < worlds->size(); ++i) {
      engine::JsonReader::Scope scope(reader, fmt::format("worldsData[{}]", i));
      data->worldsData.push_back(ReadWorld(reader, (*worlds)[i], data->useBullets, absolute));
    }
  }
  return data;
}
