// Counters kept in the player's record stop at the integer limit instead of wrapping around to
// a negative number that would then be saved.
#include <climits>
#include <functional>
#include <nlohmann/json.hpp>

#include "ads/game_end_permissions.h"
#include "analytics/yandex_analytics_controller.h"
#include "core/loading_scene_controller.h"
#include "levels/game_mode_data.h"
#include "save/player_currency.h"
#include "save/user_preferences.h"
#include "support/game_fixture.h"

using testing_support::GameTest;

namespace {

using CountersTest = GameTest;
using Y = YandexAnalyticsController;

TEST_F(CountersTest, EveryCounterOfTheRecordSaturatesAtTheLimit) {
  PlayerData& d = UserPreferences::instance()->playerData;
  struct Case {
    const char* what;
    // A reference into the live record, so the loop can set the counter and read it back after the
    // call. It relies on the record staying at the same address throughout the loop.
    int& counter;
    std::function<void()> add;
  };
  const Case cases[] = {
      // Counted at start-up, on what the save file holds.
      {"gameRuns", d.gameRuns,
       [] {
         // Saved first because start-up counts from the file: without this, the limit just set in
         // memory would not be what is incremented.
         UserPreferences::instance()->Save();
         LoadingSceneController::StartServices();
       }},
      {"levelsCounter", d.levelsCounter, [] { GameEndPermissions::IncreaseLevelsCounter(); }},
      {"completedGamesNumber", d.completedGamesNumber, [] { GameEndPermissions::IncreaseCompletedGames(); }},
      {"gameRestarts", d.gameRestarts, [] { GameEndPermissions::RequestRestartAd(); }},
      {"stage attempts", d.lvlStageAttemptsBombs, [] { Y::IncStageAttempts(GameMode::Bombs, 1); }},
      {"level time", d.timeCurrLvlKunais, [] { Y::IncProperModeTimer(GameMode::Kunais, 7); }},
      {"levels skipped", d.skippedCurrLvlStandard, [] { Y::IncSkippedCurrLvl(GameMode::Standard, 1); }},
      {"money", d.money, [] { PlayerCurrency::AddMoney(100); }},
      {"gems", d.gems, [] { PlayerCurrency::AddGems(100); }},
  };
  for (const Case& c : cases) {
    // Starting at the limit makes even an increment of 1 overflow. Signed overflow is undefined in
    // C++, so the limit must be handled before the addition, not detected by a negative result.
    c.counter = INT_MAX;
    c.add();
    EXPECT_EQ(c.counter, INT_MAX) << c.what;
  }
  // What was saved reads back at the limit, not negative.
  ASSERT_TRUE(UserPreferences::instance()->Save());
  Restart();
  // The record is fetched again after Restart instead of being read through the earlier reference.
  EXPECT_EQ(UserPreferences::instance()->playerData.gameRuns, INT_MAX);
}

TEST_F(CountersTest, TheLoopCounterOfAnEndlessModeSaturates) {
  nlohmann::json j{{"type", "InfinityGameModeData"}, {"gameMode", "Kunais"}, {"unlockStars", 0}};
  j["worldsData"].push_back({{"worldId", 1}, {"levelCount", 3}});
  j["repeatableLevels"] = {"Level1_1"};
  auto data = BaseGameModeData::FromJson(j, "test");
  ASSERT_TRUE(data);
  PlayerData& d = UserPreferences::instance()->playerData;
  d.isNextStageNewLvlKunais = true;
  d.loopedLvlKunais = INT_MAX;
  // Called for its side effect on the record; the path is discarded. The world has 3 levels, so
  // level 4 is the first one past them.
  data->GetLevelPath(*data->GetLevel(4));  // the first replayed level starts a new loop
  EXPECT_EQ(d.loopedLvlKunais, INT_MAX);
}

TEST(SerializableTimeSpanLimits, PlayTimeSaturatesInsteadOfWrapping) {
  SerializableTimeSpan t;
  t._hours = INT_MAX;
  t._minutes = 59;
  t._seconds = INT_MAX;
  // The adders return the object itself, so the chain keeps changing t. Carrying from full seconds
  // into minutes and hours must stop at the limit too; the exact minutes and seconds are left
  // open.
  t.AddSeconds(10).AddMinutes(INT_MAX).AddHours(1);
  EXPECT_EQ(t.Hours(), INT_MAX);
  EXPECT_GE(t.Minutes(), 0);
  EXPECT_GE(t.Seconds(), 0);
}

}  // namespace
