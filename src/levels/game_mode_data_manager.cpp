/*
 * Loads the mode assets when the object awakes and owns them for the rest of the program to query.
 * The pointers it hands out are borrowed and die when Load or Set replaces the list.
 */
#include "levels/game_mode_data_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"

void GameModeDataManager::Awake() {
  Singleton<GameModeDataManager>::Awake();
  Load();
}

void GameModeDataManager::Load() {
  gameModesData_.clear();
  for (int m = static_cast<int>(GameMode::Non); m <= static_cast<int>(GameMode::Count); ++m) {
    std::string path = std::string(RESOURCES_PATH) + "/" + GameModeName(static_cast<GameMode>(m));
    // A mode without an asset is skipped without a message.
    if (!engine::Resources::Exists(path)) continue;
    auto j = engine::Resources::LoadJson(path);
    if (!j) continue;
    // The asset's own gameMode field, not its path, decides which mode GetGameModeData finds it
    // under.
    if (auto data = BaseGameModeData::FromJson(*j, path)) gameModesData_.push_back(std::move(data));
  }
}

IGameModeData* GameModeDataManager::GetGameModeData(GameMode mode) const {
  for (const auto& d : gameModesData_)
    if (d->Mode() == mode) return d.get();
  return nullptr;
}

std::vector<IGameModeData*> GameModeDataManager::GetOrderedModesList() const {
  std::vector<IGameModeData*> list;
  for (const auto& d : gameModesData_) list.push_back(d.get());
  std::stable_sort(list.begin(), list.end(),
                   [](const IGameModeData* a, const IGameModeData* b) { return a->UnlockStars() < b->UnlockStars(); });
  return list;
}
