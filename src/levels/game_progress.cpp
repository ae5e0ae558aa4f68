/*
 * Holds the progress records of the three playable modes, built from their files on Awake, and
 * passes results and resets on to them.
 */
#include "levels/game_progress.h"

#include "engine/core/log.h"

void GameProgress::Awake() {
  Singleton<GameProgress>::Awake();
  gameModesProgress.clear();
  for (GameMode m : {GameMode::Standard, GameMode::Bombs, GameMode::Kunais})
    gameModesProgress.emplace(m, GameModeProgress::Build(m));
}

// The pointer refers into the map and holds until Awake clears it.
GameModeProgress* GameProgress::GetProgress(GameMode mode) {
  auto it = gameModesProgress.find(mode);
  if (it == gameModesProgress.end()) {
    engine::Log::Error("GAME MODE PROGRESS NO INITIALIZED: {}", GameModeName(mode));
    return nullptr;
  }
  return &it->second;
}

void GameProgress::SetProgress(GameMode mode, int level, int score) {
  if (GameModeProgress* p = GetProgress(mode)) p->CompleteLvl(level, score);
}

int GameProgress::AcquiredStarsCount() {
  int stars = 0;
  // Computed afresh on request, so it needs the mode data to be loaded.
  for (auto& [mode, progress] : gameModesProgress) stars += progress.GetStarsInMode();
  return stars;
}

void GameProgress::DeleteProgress() {
  for (auto& [mode, progress] : gameModesProgress) progress.DeleteProgress();
}
