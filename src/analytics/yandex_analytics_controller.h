#pragma once
// The game's product events (levels, stages, ads, skins, rate-us) and the per-mode bookkeeping
// they need. To this service a "level" is a world of the game and a "stage" one of its levels.
// The bookkeeping lives in the player's record and is saved by the caller's next save.
#include <string>

#include "core/game_mode.h"

class YandexAnalyticsController {
 public:
  YandexAnalyticsController() = delete;

  // Bookkeeping. Modes other than Standard, Bombs and Kunais read the defaults given per
  // operation and ignore writes.
  static bool IsFirstLevel(GameMode mode);  // one-shot: clears the flag; false for other modes
  static bool IsNextStageNewLevel(GameMode mode);
  static void SetNextStageNewLevel(GameMode mode, bool value);
  static void IncProperModeTimer(GameMode mode, int value);
  static void ResetProperModeTimer(GameMode mode);
  static int GetProperTime(GameMode mode);
  static void IncSkippedCurrLvl(GameMode mode, int value);
  static void ResetSkippedCurrLvl(GameMode mode);
  static int GetSkippedCurrLvl(GameMode mode);
  static void IncStageAttempts(GameMode mode, int value);
  static void ResetStageAttempts(GameMode mode);       // back to 1
  static int GetStageAttempts(GameMode mode);          // 0 for other modes
  static int GetLoopedLvlParamForMode(GameMode mode);  // 1 for other modes
  // The world id as reported: replays past the second pass count from the authored worlds again.
  static int GetLoopedWorldIdForMode(int worldId, GameMode mode);
  // The same rule with the replay counter and the number of authored worlds given.
  static int LoopedWorldId(int worldId, int loop, int authoredWorlds);

  static bool NetworkReachable();

  // Level (world) and stage (level) events; each sends the service's buffer at once.
  static void LevelStart(int levelNumber, int levelCount, const std::string& levelType, const std::string& gameMode,
                         int worldId, int lvlLoop, const std::string& startType);
  static void LevelFinish(int levelNumber, const std::string& result, int time, const std::string& skinName,
                          int progress, int levelCount, const std::string& levelType, const std::string& gameMode,
                          int worldId, int lvlLoop, int skipNum);
  static void StageStart(int levelNumber, int levelCount, const std::string& levelType, const std::string& gameMode,
                         int stageNumber, int stageCount, int lvlLoop);
  static void StageFinish(int levelNumber, const std::string& result, int time, int progress, int levelCount,
                          const std::string& levelType, const std::string& gameMode, int stageNumber, int stageCount,
                          int lvlLoop, int skipped);

  // Advertising steps, reported with the connection state; the buffer is not sent.
  static void AdsAvailable(const std::string& adType, const std::string& placement, const std::string& result);
  static void AdsStarted(const std::string& adType, const std::string& placement, const std::string& result);
  static void AdsWatched(const std::string& adType, const std::string& placement, const std::string& result);

  static void SkinUnlock(const std::string& skinName, const std::string& unlockType);
  static void RateUs(bool result);
  // Sends the service's buffer now.
  static void ForceSend();

  // Text values are sent in ASCII lower case; other bytes (UTF-8 sequences) stay as they are.
  static std::string ToLower(const std::string& text);

 private:
  static void AdEvent(const std::string& eventName, const std::string& adType, const std::string& placement,
                      const std::string& result);
};
