#pragma once
// Everything the game remembers about the player except level progress. Saved field by field in
// this order, under these names.
#include <optional>
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "save/serializable_time_span.h"

struct KilledBufforKeyValuePair {
  GameMode mode = GameMode::Non;
  int enemiesKilled = 0;
};

struct PlayerData {
  bool music = true;
  bool sound = true;
  bool blood = true;
  bool vibration = true;
  int displayedInterstitialAdsNumber = 0;
  int watchedV4VCAdsNumber = 0;
  int completedGamesNumber = 0;
  int gameRestarts = 0;
  int gameRuns = 0;
  int levelsCompleted = 0;
  bool gameRated = false;
  std::string lastShownRateUsPanel;
  int rateAppsShowed = 0;
  int levelsCounter = 0;
  int stagesSkiped = 0;
  int skipWorld = 0;
  int lvlStageAttemptsStandard = 1;
  int lvlStageAttemptsKunais = 1;
  int lvlStageAttemptsBombs = 1;
  int loopedLvlStandard = 1;
  int loopedLvlKunais = 1;
  int loopedLvlBombs = 1;
  int timeCurrLvlStandard = 0;
  int timeCurrLvlKunais = 0;
  int timeCurrLvlBombs = 0;
  int skippedCurrLvlStandard = 0;
  int skippedCurrLvlKunais = 0;
  int skippedCurrLvlBombs = 0;
  bool isNextStageNewLvlStandard = false;
  bool isNextStageNewLvlKunais = false;
  bool isNextStageNewLvlBombs = false;
  bool isFirstLvlStandard = true;
  bool isFirstLvlKunais = true;
  bool isFirstLvlBombs = true;
  bool isLevelStartWithContinue = false;
  int money = 500;
  int gems = 30;
  std::string playerName;
  std::string userId;
  std::string saveDate;
  bool RODOAccepted = false;
  bool showNewTagOnKillingSpreeGameMode = true;
  bool showNewTagOnBombsGameMode = true;
  SerializableTimeSpan totalPlayTime;
  std::vector<std::string> unlockedSkinsIds;
  std::string equipedSkinId;
  std::vector<int> visitedBonusLevelIDs;
  int coinsAdsWatched = 0;
  int extraMoneySkipped = 0;
  int currentMoneyMultiplier = 1;
  std::vector<KilledBufforKeyValuePair> enemiesKilled = {
      {GameMode::Standard, 0}, {GameMode::Bombs, 0}, {GameMode::Kunais, 0}};

  // The per-mode members; null for modes that have none.
  int* LoopedLvl(GameMode mode);
  int* LvlStageAttempts(GameMode mode);
  int* TimeCurrLvl(GameMode mode);
  int* SkippedCurrLvl(GameMode mode);
  bool* IsNextStageNewLvl(GameMode mode);
  bool* IsFirstLvl(GameMode mode);
  KilledBufforKeyValuePair* KillBuffer(GameMode mode);

  // The compact JSON of the save file.
  std::string ToJson() const;
  // Reads a record from JSON: members absent keep their defaults, unknown ones are ignored, a
  // member of the wrong type or out of range keeps its default with a warning naming `file` and
  // the member. nullopt (with a warning) when the text is not a JSON object at all. `whole` tells
  // whether every member present was read.
  static std::optional<PlayerData> FromJson(const std::string& json, const std::string& file = "userPreferences.dat",
                                            bool* whole = nullptr);
};
