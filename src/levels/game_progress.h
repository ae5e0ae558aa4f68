#pragma once
// The three modes' progress records for the whole run.
#include <map>

#include "core/singleton.h"
#include "levels/game_mode_progress.h"

class GameProgress : public Singleton<GameProgress> {
 public:
  void Awake() override;

  // The record of a playable mode; for any other mode logs
  // "GAME MODE PROGRESS NO INITIALIZED: <mode>" and returns null.
  GameModeProgress* GetProgress(GameMode mode);
  void SetProgress(GameMode mode, int level, int score);
  int AcquiredStarsCount();
  void DeleteProgress();

  std::map<GameMode, GameModeProgress> gameModesProgress;
};
