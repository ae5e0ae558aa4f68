#pragma once
// Loads every mode's data at start and answers which data belongs to a mode.
#include <memory>
#include <vector>

#include "core/singleton.h"
#include "levels/game_mode_data.h"

class GameModeDataManager : public Singleton<GameModeDataManager> {
 public:
  static constexpr const char* RESOURCES_PATH = "GameModes";

  void Awake() override;

  IGameModeData* GetGameModeData(GameMode mode) const;
  // Sorted by UnlockStars; equal values keep their load order.
  std::vector<IGameModeData*> GetOrderedModesList() const;
  const std::vector<std::unique_ptr<BaseGameModeData>>& gameModesData() const { return gameModesData_; }

  // Loads the assets under GameModes/<ModeName> for every mode value, in numeric order.
  void Load();
  // Replaces what was loaded (tools and tests build their own mode lists).
  void Set(std::vector<std::unique_ptr<BaseGameModeData>> data) { gameModesData_ = std::move(data); }

 private:
  std::vector<std::unique_ptr<BaseGameModeData>> gameModesData_;
};
