#include "levels/game_mode_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "levels/infinity_game_mode_data.h"
#include "levels/levels_builder.h"

int BaseGameModeData::OverallLevels() const {
  int n = 0;
  for (const auto& w : worldsData) n += static_cast<int>(w.levels.size());
  return n;
}

const WorldData* BaseGameModeData::GetWorld(int worldId) const {
  for (const auto& w : worldsData)
    if (w.worldId == worldId) return &w;
  return nullptr;
}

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

std::shared_ptr<LevelData> GameModeData::GetLevel(int absoluteLevelId) const {
  for (const auto& w : worldsData)
    for (const auto& l : w.levels)
      if (l.absoluteLevelId == absoluteLevelId) return std::make_shared<LevelData>(l);
  return nullptr;
}

bool GameModeData::IsLastWorldLevel(int absoluteLevelId) const {
  auto next = GetLevel(absoluteLevelId + 1);
  auto current = GetLevel(absoluteLevelId);
  return !next || !current || next->worldId != current->worldId;
}

std::string GameModeData::GetLevelPath(const LevelData& levelData) {
  return LevelsBuilder::GetLevelPath(gameMode, levelData.worldId, levelData.levelId);
}

namespace {

// Reads one member when present and of the right type; otherwise reports it and keeps the default.
template <class T>
bool Read(const nlohmann::json& j, const char* key, T& out, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  try {
    out = it->get<T>();
    return true;
  } catch (const nlohmann::json::exception&) {
    engine::Log::Error("Mode data '{}': '{}' has the wrong type", where, key);
    return false;
  }
}

}  // namespace

std::unique_ptr<BaseGameModeData> BaseGameModeData::FromJson(const nlohmann::json& j, const std::string& source) {
  if (!j.is_object()) {
    engine::Log::Error("Mode data '{}' is not a JSON object", source);
    return nullptr;
  }
  std::string kind = "GameModeData";
  Read(j, "type", kind, source);
  std::unique_ptr<BaseGameModeData> data;
  if (kind == "InfinityGameModeData") {
    auto infinite = std::make_unique<InfinityGameModeData>();
    Read(j, "repeatableLevels", infinite->repeatableLevels, source);
    data = std::move(infinite);
  } else if (kind == "GameModeData") {
    data = std::make_unique<GameModeData>();
  } else {
    engine::Log::Error("Mode data '{}': unknown type '{}'", source, kind);
    return nullptr;
  }
  std::string modeName;
  Read(j, "gameMode", modeName, source);
  data->gameMode = GameModeFromName(modeName).value_or(GameMode::Non);
  if (data->gameMode == GameMode::Non || data->gameMode == GameMode::Count) {
    engine::Log::Error("Mode data '{}': 'gameMode' must name a mode, not '{}'", source, modeName);
    return nullptr;
  }
  Read(j, "unlockStars", data->unlockStars, source);
  Read(j, "mainIcon", data->mainIcon, source);
  if (auto icons = j.find("modeIcons"); icons != j.end() && icons->is_object()) {
    Read(*icons, "unlocked", data->modeIcons.unlocked, source);
    Read(*icons, "locked", data->modeIcons.locked, source);
  }
  Read(j, "modeNameSection", data->modeNameSection, source);
  Read(j, "useBullets", data->useBullets, source);
  // Worlds list their levels; absolute ids count from 1 across the mode in authored order.
  int absolute = 0;
  if (auto worlds = j.find("worldsData"); worlds != j.end() && worlds->is_array()) {
    for (const auto& wj : *worlds) {
      WorldData w;
      Read(wj, "worldId", w.worldId, source);
      Read(wj, "worldName", w.worldName, source);
      int levelCount = 0;
      std::vector<nlohmann::json> levels;
      if (auto lj = wj.find("levels"); lj != wj.end() && lj->is_array()) {
        for (const auto& l : *lj) levels.push_back(l);
      } else {
        Read(wj, "levelCount", levelCount, source);
        levels.resize(static_cast<size_t>(std::max(0, levelCount)), nlohmann::json::object());
      }
      for (size_t i = 0; i < levels.size(); ++i) {
        LevelData l(w.worldId, static_cast<int>(i) + 1, ++absolute);
        l.useBullets = data->useBullets;
        Read(levels[i], "bulletsAmount", l.bulletsAmount, source);
        Read(levels[i], "useBullets", l.useBullets, source);
        w.levels.push_back(l);
      }
      data->worldsData.push_back(std::move(w));
    }
  }
  return data;
}
