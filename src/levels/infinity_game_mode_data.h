#pragma once
// A mode that never runs out: every three ids form a world; past the authored worlds the
// levels of `repeatableLevels` are replayed in order, the list starting again when used up.
#include <string>
#include <vector>

#include "levels/game_mode_data.h"

class InfinityGameModeData : public BaseGameModeData {
 public:
  static constexpr int LEVELS_IN_WORLD = 3;

  std::vector<std::string> repeatableLevels;

  int RealCurrAbsolute() const override { return _realAbsoluteId; }
  int CurrAbsolute() const { return _absoluteId; }
  std::shared_ptr<LevelData> GetLevel(int absoluteLevelId) const override;
  bool IsLastWorldLevel(int absoluteLevelId) const override;
  // The template to play; resolving a replay level may count a new pass over the replay list.
  std::string GetLevelPath(const LevelData& levelData) override;

  // "Level4_2" → 11; -1 when the name has not that form.
  static int CalcRealAbsoluteOfLooped(const std::string& name);

 private:
  // The entry of repeatableLevels that a replay id plays (the list must not be empty).
  int ReplayIndex(int absoluteLevelId, const WorldData& lastWorld) const;

  int _realAbsoluteId = 0;
  int _absoluteId = 0;
};
