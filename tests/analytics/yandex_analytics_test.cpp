/*
 * Checks the AppMetrica events and the per-mode bookkeeping that goes with them. A reporting call
 * on the controller becomes one JSON line in the sink's file, which the tests read back; level and
 * stage events also make the sink send its buffer. Other tests cover a file path occupied by
 * something else, counters kept per game mode in the player data, and the folding of a world
 * number back into the authored worlds on later passes. Network reachability is static state, so
 * the fixture sets it before and after each test.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/stat.h>

#include "analytics/analytics_services.h"
#include "analytics/network_status.h"
#include "analytics/yandex_analytics_controller.h"
#include "analytics_file_lines.h"
#include "engine/assets/resources.h"
#include "engine/core/trace.h"
#include "levels/game_mode_data_manager.h"
#include "save/user_preferences.h"
#include "support/game_fixture.h"

using testing_support::AnalyticsLines;
using testing_support::GameTest;
using Y = YandexAnalyticsController;

namespace {

class YandexAnalyticsTest : public GameTest {
 protected:
  YandexAnalyticsTest() { NetworkStatus::SetReachable(true); }
  ~YandexAnalyticsTest() override { NetworkStatus::SetReachable(true); }
  PlayerData& Data() { return UserPreferences::instance()->playerData; }
  engine::AnalyticsSink& Sink() { return AnalyticsServices::AppMetrica(); }
};

TEST_F(YandexAnalyticsTest, EachEventHasItsExactNamesValuesAndOrder) {
  struct Case {
    std::function<void()> call;
    const char* line;
    // True for the level and stage rows, which must raise the send count by one. The ad, skin and
    // rate-us rows only add their line and leave the count alone.
    bool sendsBuffer;
  };
  // Text arguments are lower-cased, so "WIN" becomes "win" and "Ninja_Red" becomes "ninja_red".
  // Names are built from numbers: level 7 gives "level_7". In the first row the arguments 3 and
  // "new_game" do not appear in the written line. RateUs writes 5 for true and 1 for false.
  const Case cases[] = {
      {[] { Y::LevelStart(7, 12, "Standard", "Standard", 3, 2, "new_game"); },
       R"({"event":"level_start","params":{"level_number":7,"level_name":"level_7","level_count":12,"level_loop":2,)"
       R"("level_diff":"normal","level_type":"standard","game_mode":"standard"}})",
       true},
      {[] { Y::LevelFinish(9, "WIN", 140, "Ninja_Red", 100, 30, "Bombs", "BOMBS", 3, 1, 2); },
       R"({"event":"level_finish","params":{"contract_number":3,"result":"win","time":140,"skin_name":"ninja_red",)"
       R"("progress":100,"level_number":9,"level_name":"level_9","level_count":30,"level_loop":1,)"
       R"("level_diff":"normal","level_type":"bombs","game_mode":"bombs","skipped_amount":2}})",
       true},
      {[] { Y::StageStart(4, 8, "Kunais", "Kunais", 2, 5, 1); },
       R"({"event":"stage_start","params":{"stage_number":2,"stage_name":"stage_2","stage_count":5,"level_number":4,)"
       R"("level_name":"level_4","level_count":8,"level_loop":1,"level_diff":"normal","level_type":"kunais",)"
       R"("game_mode":"kunais"}})",
       true},
      {[] { Y::StageFinish(4, "Restart", 17, 67, 8, "Kunais", "Kunais", 2, 5, 1, 0); },
       R"({"event":"stage_finish","params":{"stage_number":2,"stage_name":"stage_2","stage_count":5,"level_number":4,)"
       R"("result":"restart","time":17,"progress":67,"level_name":"level_4","level_count":8,"level_loop":1,)"
       R"("level_diff":"normal","level_type":"kunais","game_mode":"kunais","skipped":0}})",
       true},
      {[] { Y::AdsAvailable("Rewarded", "Double_Coins", "Success"); },
       R"({"event":"video_ads_available","params":{"ad_type":"rewarded","placement":"double_coins",)"
       R"("result":"success","connection":true}})",
       false},
      {[] { Y::AdsStarted("interstitial", "level_finish", "start"); },
       R"({"event":"video_ads_started","params":{"ad_type":"interstitial","placement":"level_finish",)"
       R"("result":"start","connection":true}})",
       false},
      {[] { Y::AdsWatched("rewarded", "skip_level", "watched"); },
       R"({"event":"video_ads_watch","params":{"ad_type":"rewarded","placement":"skip_level","result":"watched",)"
       R"("connection":true}})",
       false},
      {[] { Y::SkinUnlock("Samurai", "Chest"); },
       R"({"event":"skin_unlock","params":{"skin_name":"samurai","unlock_type":"chest"}})", false},
      {[] { Y::RateUs(true); }, R"({"event":"rate_us","params":{"show_reason":"new_player","rate_result":5}})", false},
      {[] { Y::RateUs(false); }, R"({"event":"rate_us","params":{"show_reason":"new_player","rate_result":1}})", false},
  };
  for (const auto& c : cases) {
    // The rows share one sink whose count keeps growing, so each row is judged by the difference
    // and not by the total.
    int sendsBefore = Sink().sendCount();
    c.call();
    auto lines = AnalyticsLines(Sink());
    ASSERT_FALSE(lines.empty()) << c.line;
    // The file grows with each row, so the newest event is the last line.
    EXPECT_EQ(lines.back().dump(), c.line);
    EXPECT_EQ(Sink().sendCount() - sendsBefore, c.sendsBuffer ? 1 : 0) << c.line;
  }
  // One line per row in total, which shows that no call wrote an extra line that looking only at
  // the last one would miss.
  EXPECT_EQ(AnalyticsLines(Sink()).size(), std::size(cases));
}

TEST_F(YandexAnalyticsTest, AdEventsCarryTheConnectionState) {
  // The fixture started with the network reachable, so a false in the line shows that the state is
  // read when the event is made.
  NetworkStatus::SetReachable(false);
  Y::AdsAvailable("interstitial", "level_finish", "not_avaible");
  EXPECT_EQ(AnalyticsLines(Sink()).back()["params"]["connection"], false);
}

TEST_F(YandexAnalyticsTest, LowerCasingLeavesNonAsciiTextAlone) {
  EXPECT_EQ(Y::ToLower("Ninja_RED 2"), "ninja_red 2");
  // In UTF-8 the capital letter is C3 89 and the small one C3 A9, so changing even the second byte
  // would break the match.
  EXPECT_EQ(Y::ToLower("\xC3\x89t\xC3\xA9"), "\xC3\x89t\xC3\xA9");  // "Été": only ASCII letters change
}

TEST_F(YandexAnalyticsTest, EventsAlsoGoToTheTraceAndTheLogs) {
  engine::Trace::Capture trace;
  engine::LogCapture logs;
  Y::LevelStart(3, 5, "Bombs", "Bombs", 1, 1, "continue");
  Y::AdsAvailable("rewarded", "chest_open", "success");
  // The closing quote in the pattern keeps "analytics_send" entries out of this count, which
  // leaves the two events.
  ASSERT_EQ(trace.Count(R"("kind":"analytics")"), 2);
  // In the trace the parameters stand right beside service and name, not inside a params object as
  // in the file.
  EXPECT_EQ(trace.Count(R"("service":"appmetrica","name":"level_start","level_number":3,"level_name":"level_3")"), 1);
  // Two events but one send: the level start sends the buffer and the ad event does not.
  EXPECT_EQ(trace.Count(R"("kind":"analytics_send","service":"appmetrica")"), 1);
  EXPECT_TRUE(logs.Contains("Analytics - Level Start: 3 5"));
  EXPECT_TRUE(logs.Contains("Placement: chest_open"));
  EXPECT_TRUE(logs.Contains("[ADS] video_ads_available"));
}

TEST_F(YandexAnalyticsTest, AnUnwritableFileLogsOnceAndPlayGoesOn) {
  // A directory cannot be opened as a file for writing, so both events below fail to be written,
  // yet only one error may be logged.
  std::filesystem::create_directories(Sink().FilePath());  // a folder where the file should be
  engine::LogCapture logs;
  Y::RateUs(true);
  Y::RateUs(false);
  int errors = 0;
  for (const auto& l : logs.lines())
    if (l.level == engine::LogLevel::Error && l.text.find("analytics_appmetrica.jsonl") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1);
}

// Whatever stands in the file's place is left alone: a symlink is not followed, a FIFO with no
// reader does not hold the game up. One error naming the file and what stands there.
TEST_F(YandexAnalyticsTest, ASpecialFileInTheFilesPlaceIsRefusedNotFollowed) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    const char* reason;
  };
  // The link's target lies outside the sink's own path, so a write that followed the link would
  // show up there.
  const std::string elsewhere = Sink().FilePath() + ".elsewhere";
  const Case cases[] = {
      {"a symlink to a file",
       [&](const std::string& p) {
         std::ofstream(elsewhere) << "keep";
         fs::create_symlink(elsewhere, p);
       },
       "a symlink"},
      {"a FIFO", [](const std::string& p) { mkfifo(p.c_str(), 0644); }, "a FIFO"},
  };
  for (const Case& c : cases) {
    // Clears what the previous row left. On a symlink this removes the link and not its target, so
    // the "keep" file survives for the check at the end.
    fs::remove_all(Sink().FilePath());
    c.make(Sink().FilePath());
    // symlink_status reports on the link itself without following it, so replacing the link with a
    // regular file would be noticed in the comparison below.
    auto before = fs::symlink_status(Sink().FilePath()).type();
    engine::AnalyticsSink sink(Sink().service(), Sink().fileName());  // a sink logs once per run
    engine::LogCapture logs;
    sink.ReportEvent("rate_us", {{"rate_result", 5}});
    // The second event fails like the first but must add no second error.
    sink.ReportEvent("rate_us", {{"rate_result", 1}});
    int errors = 0;
    for (const auto& l : logs.lines())
      if (l.level == engine::LogLevel::Error && l.text.find("analytics_appmetrica.jsonl") != std::string::npos &&
          l.text.find(c.reason) != std::string::npos)
        ++errors;
    EXPECT_EQ(errors, 1) << c.what;
    EXPECT_EQ(fs::symlink_status(Sink().FilePath()).type(), before) << c.what;
  }
  std::ifstream in(elsewhere);
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The content is unchanged, so neither event was written, appended or truncated through the
  // link.
  EXPECT_EQ(kept, "keep");
}

// The first question for a mode answers true and uses the flag up. Standard and Kunais have flags
// of their own, so asking about one leaves the other untouched, and Non answers false on its first
// call.
TEST_F(YandexAnalyticsTest, FirstLevelFlagIsOneShotPerMode) {
  EXPECT_TRUE(Y::IsFirstLevel(GameMode::Standard));
  EXPECT_FALSE(Y::IsFirstLevel(GameMode::Standard));
  EXPECT_TRUE(Y::IsFirstLevel(GameMode::Kunais));
  EXPECT_FALSE(Y::IsFirstLevel(GameMode::Non));
}

TEST_F(YandexAnalyticsTest, BookkeepingReachesTheModesOwnFields) {
  // Attempts start at 1 and not 0, so adding 2 gives 3, while the Standard field keeps its 1.
  Y::IncStageAttempts(GameMode::Bombs, 2);
  Y::IncProperModeTimer(GameMode::Bombs, 40);
  // Times add up: 40 and 5 give the 45 read below.
  Y::IncProperModeTimer(GameMode::Bombs, 5);
  Y::IncSkippedCurrLvl(GameMode::Kunais, 1);
  Y::SetNextStageNewLevel(GameMode::Standard, true);
  EXPECT_EQ(Data().lvlStageAttemptsBombs, 3);
  EXPECT_EQ(Data().lvlStageAttemptsStandard, 1);
  EXPECT_EQ(Y::GetProperTime(GameMode::Bombs), 45);
  EXPECT_EQ(Y::GetSkippedCurrLvl(GameMode::Kunais), 1);
  EXPECT_TRUE(Y::IsNextStageNewLevel(GameMode::Standard));
  EXPECT_FALSE(Y::IsNextStageNewLevel(GameMode::Bombs));

  // Resetting attempts goes back to the starting value 1, whereas the timer and the skip count go
  // back to 0.
  Y::ResetStageAttempts(GameMode::Bombs);
  Y::ResetProperModeTimer(GameMode::Bombs);
  Y::ResetSkippedCurrLvl(GameMode::Kunais);
  EXPECT_EQ(Y::GetStageAttempts(GameMode::Bombs), 1);
  EXPECT_EQ(Y::GetProperTime(GameMode::Bombs), 0);
  EXPECT_EQ(Y::GetSkippedCurrLvl(GameMode::Kunais), 0);
}

TEST_F(YandexAnalyticsTest, ModesWithoutFieldsReadDefaultsAndIgnoreWrites) {
  for (GameMode mode : {GameMode::Non, GameMode::Count}) {
    Y::IncStageAttempts(mode, 5);
    Y::IncProperModeTimer(mode, 5);
    Y::IncSkippedCurrLvl(mode, 5);
    Y::SetNextStageNewLevel(mode, true);
    // The fallbacks differ from a real mode's starting values: attempts read 0 here and not 1,
    // while the loop parameter reads 1.
    EXPECT_EQ(Y::GetStageAttempts(mode), 0);
    EXPECT_EQ(Y::GetLoopedLvlParamForMode(mode), 1);
    EXPECT_EQ(Y::GetProperTime(mode), 0);
    EXPECT_EQ(Y::GetSkippedCurrLvl(mode), 0);
    EXPECT_FALSE(Y::IsNextStageNewLevel(mode));
  }
  // Comparing the whole saved form with a fresh object catches a write that landed in another
  // mode's field, which the getters above could not show.
  PlayerData defaults;
  EXPECT_EQ(Data().ToJson(), defaults.ToJson());
}

TEST(LoopedWorldIdTest, CountsBackFromTheThirdPass) {
  struct Case {
    int worldId, loop, worlds, expected;
  };
  // From loop 3 on, the number of worlds is subtracted once per pass after the second: 25 at loop
  // 4 with 10 worlds is 25 - 2 * 10 = 5, and 40 at loop 5 with 12 worlds is 40 - 3 * 12 = 4. Loops
  // 0, 1 and 2 leave the id as it is.
  const Case cases[] = {{25, 4, 10, 5}, {25, 2, 10, 25}, {25, 1, 10, 25},
                        {15, 3, 10, 5}, {7, 0, 10, 7},   {40, 5, 12, 4}};
  for (const auto& c : cases)
    EXPECT_EQ(Y::LoopedWorldId(c.worldId, c.loop, c.worlds), c.expected) << c.worldId << " " << c.loop;
}

// The mode's authored worlds come from its mode data.
class LoopedWorldIdForModeTest : public YandexAnalyticsTest {
 protected:
  LoopedWorldIdForModeTest() {
    RestartWithOwnResources([](const std::string& folder) {
      std::filesystem::create_directories(folder + "/GameModes");
      nlohmann::json mode{{"type", "GameModeData"}, {"gameMode", "Bombs"}, {"unlockStars", 0}};
      // The key does not exist at first; push_back turns the null value into an array. The ten
      // entries are the world count that the test below sees subtracted.
      for (int w = 1; w <= 10; ++w) mode["worldsData"].push_back({{"worldId", w}, {"levelCount", 3}});
      std::ofstream(folder + "/GameModes/Bombs.json") << mode.dump();
    });
  }
};

TEST_F(LoopedWorldIdForModeTest, UsesTheReplayCounterAndTheAuthoredWorlds) {
  // Loop 4 takes off two passes of ten worlds: 25 - 20 = 5. Loop 2 takes off none and loop 3 takes
  // off one, giving 15.
  Data().loopedLvlBombs = 4;
  EXPECT_EQ(Y::GetLoopedWorldIdForMode(25, GameMode::Bombs), 5);
  Data().loopedLvlBombs = 2;
  EXPECT_EQ(Y::GetLoopedWorldIdForMode(25, GameMode::Bombs), 25);
  Data().loopedLvlBombs = 3;
  EXPECT_EQ(Y::GetLoopedWorldIdForMode(25, GameMode::Bombs), 15);
  // No mode data for Kunais here: the id is reported as it is.
  Data().loopedLvlKunais = 4;
  // The loop counter is 4, as it was for Bombs when the result was 5, so the missing mode data is
  // what keeps the id at 25.
  EXPECT_EQ(Y::GetLoopedWorldIdForMode(25, GameMode::Kunais), 25);
}

}  // namespace
