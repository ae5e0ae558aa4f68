#pragma once
// What a mode is made of: its worlds and levels, the stars that open it, its icons and title.
// Two kinds exist behind one interface: the finite GameModeData, and InfinityGameModeData, which
// goes on replaying authored levels under new numbers after the last authored world.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/game_mode.h"
#include "levels/world_data.h"

// A sprite in locked and unlocked form (names of vector sprites).
struct SpritesPair {
  std::string unlocked;
  std::string locked;
  const std::string& GetIcon(bool isUnlocked) const { return isUnlocked ? unlocked : locked; }
};

class IGameModeData {
 public:
  virtual ~IGameModeData() = default;
  virtual GameMode Mode() const = 0;
  virtual const std::string& MainIcon() const = 0;
  virtual const SpritesPair& ModeIcons() const = 0;
  virtual const std::string& ModeNameSection() const = 0;
  virtual int OverallLevels() const = 0;
  virtual int UnlockStars() const = 0;
  virtual int RealCurrAbsolute() const = 0;
  virtual const WorldData* GetWorld(int worldId) const = 0;
  virtual const WorldData* GetLastWorld() const = 0;
  // A level record the caller may keep; null past the end of a finite mode.
  virtual std::shared_ptr<LevelData> GetLevel(int absoluteLevelId) const = 0;
  virtual bool IsLastWorldLevel(int absoluteLevelId) const = 0;
  virtual std::vector<WorldData> GetWorlds() const = 0;
  virtual std::vector<LevelData> GetWorldLevels(int worldId) const = 0;
  virtual std::string GetLevelPath(const LevelData& levelData) = 0;
};

// The shared authored fields and the world queries over the authored worlds.
class BaseGameModeData : public IGameModeData {
 public:
  GameMode gameMode = GameMode::Non;
  int unlockStars = 0;
  std::string mainIcon;
  SpritesPair modeIcons;
  std::string modeNameSection;
  bool useBullets = false;
  std::vector<WorldData> worldsData;

  GameMode Mode() const override { return gameMode; }
  const std::string& MainIcon() const override { return mainIcon; }
  const SpritesPair& ModeIcons() const override { return modeIcons; }
  const std::string& ModeNameSection() const override { return modeNameSection; }
  int UnlockStars() const override { return unlockStars; }
  int OverallLevels() const override;
  const WorldData* GetWorld(int worldId) const override;
  const WorldData* GetLastWorld() const override;
  std::vector<WorldData> GetWorlds() const override { return worldsData; }
  std::vector<LevelData> GetWorldLevels(int worldId) const override;

  // Reads a mode asset; nullptr (with an error naming the file) when it is not one.
  static std::unique_ptr<BaseGameModeData> FromJson(const nlohmann::json& j, const std::string& source);
};

class GameModeData : public BaseGameModeData {
 public:
  int RealCurrAbsolute() const override { return 0; }
  std::shared_ptr<LevelData> GetLevel(int absoluteLevelId) const override;
  bool IsLastWorldLevel(int absoluteLevelId) const override;
  std::string GetLevelPath(const LevelData& levelData) override;
};
