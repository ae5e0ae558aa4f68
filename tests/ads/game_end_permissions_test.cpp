/*
 * Checks when interstitial ads, restart ads and the rate-us panel may appear at the end of a game.
 * The fixture installs a fake ad back-end and a fixed clock; a test then sets counters in the
 * player data and thresholds in Globals, moves engine time on and asks for a decision. Results are
 * read from the returned value, the fake's show counter and the player data. The round-trip time
 * test covers the text form in which the last panel's time is stored for the rate-us rule.
 */
#include "ads/game_end_permissions.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "ads/ads_controller.h"
#include "core/globals.h"
#include "engine/assets/resources.h"
#include "fake_ads_back_end.h"
#include "save/user_preferences.h"
#include "support/game_fixture.h"

using testing_support::FakeAdsBackEnd;
using testing_support::FakeAdsInstaller;
using testing_support::GameTest;
using namespace std::chrono_literals;

namespace {

// Opens the rules for the tests.
struct Permissions : GameEndPermissions {
  using GameEndPermissions::CanAdBeShow;
  using GameEndPermissions::CanRateAppBeShow;
  using GameEndPermissions::CanRestartAdBeShow;
};

// With the clock fixed at 23:00 UTC on the 22nd, the 24-hour limit of the rate-us rule falls at
// 23:00 UTC on the 21st, which the stamps in the day-wait test sit around.
const std::chrono::system_clock::time_point kNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} + 23h;

class GameEndPermissionsTest : public GameTest {
 protected:
  GameEndPermissionsTest() {
    Globals::AdsAllowed = true;
    GameEndPermissions::utcNow = [] { return kNow; };
    // The install member is built before this body runs, so its factory is already in place here.
    // This call has to come before install.last is read, because the pointer is filled when the
    // back-end is built. The copy in fake is taken once and is not refreshed by a later restart.
    ads = AdsController::instance();
    fake = install.last;
    fake->interstitialLoaded = true;
  }
  // The clock hook is static and outlives the fixture, so leaving it set would freeze time for
  // whatever test runs next.
  ~GameEndPermissionsTest() override { GameEndPermissions::utcNow = nullptr; }

  PlayerData& Data() { return UserPreferences::instance()->playerData; }
  Globals& Settings() { return *Globals::instance(); }
  void Seconds(double s) { engine_->RunFor(s); }
  // Real time passes (the rate-us rule counts real time since start-up).
  void RealSeconds(double s) { engine_->Tick(s); }

  FakeAdsInstaller install;
  AdsController* ads = nullptr;
  FakeAdsBackEnd* fake = nullptr;
};

// The timer is made ready first, so the level count alone decides. With a threshold of 3, counts 1
// and 2 are refused and count 3 passes, which makes the bound inclusive.
TEST_F(GameEndPermissionsTest, NoInterstitialBeforeTheFirstAppearanceLevel) {
  Settings().showAdsFirstAppearAfterLevel = 3;
  Seconds(26);  // pacing timer ready
  GameEndPermissions::IncreaseLevelsCounter();
  EXPECT_FALSE(GameEndPermissions::RequestAd().AdDisplayed);
  GameEndPermissions::IncreaseLevelsCounter();
  EXPECT_FALSE(GameEndPermissions::RequestAd().AdDisplayed);
  EXPECT_EQ(fake->interstitialShows, 0);
  GameEndPermissions::IncreaseLevelsCounter();
  EXPECT_TRUE(GameEndPermissions::RequestAd().AdDisplayed);
  EXPECT_EQ(fake->interstitialShows, 1);
  EXPECT_EQ(Data().displayedInterstitialAdsNumber, 1);
}

// A shown ad starts the wait again: one appears at 26 s, and 10 s later the next request is
// refused without reaching the back-end, so the show counter stays at 1.
TEST_F(GameEndPermissionsTest, InterstitialsArePacedByTheTimer) {
  EXPECT_FALSE(GameEndPermissions::RequestAd().AdDisplayed);  // within the first 25 s
  Seconds(26);
  EXPECT_TRUE(GameEndPermissions::RequestAd().AdDisplayed);
  Seconds(10);
  EXPECT_FALSE(GameEndPermissions::RequestAd().AdDisplayed);
  EXPECT_EQ(fake->interstitialShows, 1);
}

TEST_F(GameEndPermissionsTest, NothingLoadedMeansNoAdDisplayed) {
  fake->interstitialLoaded = false;
  Seconds(26);
  // The pacing rule and the loaded state are separate checks. The rule passes here, yet the
  // request fails, and the count of displayed ads must not rise for an ad nobody saw.
  EXPECT_TRUE(Permissions::CanAdBeShow());
  EXPECT_FALSE(GameEndPermissions::RequestAd().AdDisplayed);
  EXPECT_EQ(Data().displayedInterstitialAdsNumber, 0);
}

TEST_F(GameEndPermissionsTest, CountersAreSavedWithThePlayerData) {
  GameEndPermissions::IncreaseLevelsCounter();
  GameEndPermissions::IncreaseLevelsCounter();
  GameEndPermissions::IncreaseCompletedGames();
  // Data() looks the preferences up on each call, so the checks after the restart do not use a
  // reference taken before it.
  Restart();
  EXPECT_EQ(Data().levelsCounter, 2);
  EXPECT_EQ(Data().completedGamesNumber, 1);
}

TEST_F(GameEndPermissionsTest, RestartRuleByFrequency) {
  struct Case {
    int frequency;
    int restarts;
    bool passes;
  };
  // A row passes when the restart count is a multiple of the frequency, whatever the sign: with
  // -3, 6 passes and 5 does not. A frequency of 0 cannot be used as a divisor; there 0 restarts
  // pass and 4 do not.
  const Case cases[] = {{3, 3, true},  {3, 6, true},  {3, 9, true},  {3, 1, false}, {3, 2, false},
                        {3, 4, false}, {3, 8, false}, {1, 5, true},  {-1, 7, true}, {0, 0, true},
                        {0, 4, false}, {-3, 6, true}, {-3, 5, false}};
  for (const auto& c : cases) {
    Settings().restartAdsFrequency = c.frequency;
    Data().gameRestarts = c.restarts;
    EXPECT_EQ(Permissions::CanRestartAdBeShow(), c.passes) << c.frequency << " " << c.restarts;
  }
}

TEST_F(GameEndPermissionsTest, RestartRuleWaitsForEnoughCompletedGames) {
  Settings().showAdsFirstAppearAfterLevel = 2;
  Data().completedGamesNumber = 1;
  // Zero restarts is a multiple of any frequency, so only the number of completed games can cause
  // the refusal. 1 of 2 fails and 2 of 2 passes.
  Data().gameRestarts = 0;
  EXPECT_FALSE(Permissions::CanRestartAdBeShow());
  Data().completedGamesNumber = 2;
  EXPECT_TRUE(Permissions::CanRestartAdBeShow());
}

TEST_F(GameEndPermissionsTest, CountedRestartsShowOnEveryThirdWithFrequencyThree) {
  Settings().restartAdsFrequency = 3;
  std::vector<int> shownAt;
  // Each request raises the restart count before the rule is tried: the third call sees 3 and
  // shows. Trying the rule first would see 0, 3 and 6 and show on calls 1, 4 and 7. No time passes
  // in this loop, so restart ads are not held back by the timer that paces RequestAd.
  for (int restart = 1; restart <= 9; ++restart) {
    int before = fake->interstitialShows;
    GameEndPermissions::RequestRestartAd();
    if (fake->interstitialShows > before) shownAt.push_back(restart);
  }
  EXPECT_EQ(shownAt, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(Data().gameRestarts, 9);
  EXPECT_EQ(Data().completedGamesNumber, 9);
  EXPECT_EQ(Data().displayedInterstitialAdsNumber, 3);
}

TEST_F(GameEndPermissionsTest, RateUsNeedsFiveMinutesOfRealTimeOnAFirstRun) {
  GameEndPermissions::IncreaseLevelsCounter();
  Data().levelsCounter = 50;
  // Refused at 299 s and allowed at 301 s with nothing else changed, so the elapsed real time
  // alone decides, with the limit of 300 s in between.
  RealSeconds(299);
  EXPECT_FALSE(Permissions::CanRateAppBeShow());
  RealSeconds(2);
  EXPECT_TRUE(Permissions::CanRateAppBeShow());
}

TEST_F(GameEndPermissionsTest, RateUsWaitsADayAfterTheLastPanel) {
  // This gets past the five-minute wait after start-up, which leaves the stored time as the only
  // thing that differs between the rows.
  RealSeconds(301);
  struct Case {
    std::string lastShown;
    bool shown;
  };
  // The first two rows lie six minutes on either side of the limit: 23.9 hours is 23 h 54 min and
  // 24.1 hours is 24 h 6 min.
  const Case cases[] = {
      {GameEndPermissions::FormatRoundTrip(kNow - std::chrono::minutes(int(23.9 * 60))), false},
      {GameEndPermissions::FormatRoundTrip(kNow - std::chrono::minutes(int(24.1 * 60))), true},
      {GameEndPermissions::FormatRoundTrip(kNow - 24h), false},  // strictly more than 24 hours
      {"2026-12-21T23:30:00.0000000+01:00", true},   // 22:30 UTC: 24.5 hours ago (23.5 if the zone were dropped)
      {"2026-12-21T22:30:00.0000000-01:00", false},  // 23:30 UTC: 23.5 hours ago
      {"2026-12-21T22:30:00.0000000", true},         // no zone: read as UTC, 24.5 hours ago
      {"not a date", true},                          // unreadable: as if never shown
      {"", true},
  };
  for (const auto& c : cases) {
    Data().lastShownRateUsPanel = c.lastShown;
    EXPECT_EQ(Permissions::CanRateAppBeShow(), c.shown) << c.lastShown;
  }
}

TEST_F(GameEndPermissionsTest, APlayerWhoRatedNeverSeesThePanelAgain) {
  RealSeconds(100000);
  // The elapsed time is far beyond the 300 s wait and no earlier panel is recorded, so this flag
  // is what causes the refusal.
  Data().gameRated = true;
  EXPECT_FALSE(Permissions::CanRateAppBeShow());
  EXPECT_FALSE(GameEndPermissions::RequestRateAppPanel());
}

TEST_F(GameEndPermissionsTest, AMissingPanelTemplateIsSkippedQuietly) {
  RestartWithOwnResources([](const std::string&) {});  // authored data without the rate-us panel
  RealSeconds(301);
  // Capturing starts after the restart and the wait, so the error check covers only what the
  // request itself logs.
  engine::LogCapture logs;
  EXPECT_FALSE(GameEndPermissions::RequestRateAppPanel());
  for (const auto& l : logs.lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
}

TEST(RoundTripTimeTest, FormatsAndReadsBackSevenFractionalDigits) {
  // The fraction is 234567 microseconds, six digits, so the seventh digit in the text is a padding
  // zero: .2345670.
  auto t = std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + 5h + 6min + 8s + 234567us;
  std::string text = GameEndPermissions::FormatRoundTrip(t);
  EXPECT_EQ(text, "2026-03-04T05:06:08.2345670Z");
  auto back = GameEndPermissions::ParseRoundTrip(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(GameEndPermissions::FormatRoundTrip(*back), text);
  // Each text breaks one thing: no fraction, month 13, a space in place of the T, an offset
  // without its colon, and 30 February, which has the right shape but is no real date.
  for (const char* bad : {"2026-03-04T05:06:08Z", "2026-13-04T05:06:08.2345670Z", "2026-03-04 05:06:08.2345670Z",
                          "2026-03-04T05:06:08.2345670+0200", "2026-02-30T05:06:08.2345670Z"})
    EXPECT_FALSE(GameEndPermissions::ParseRoundTrip(bad)) << bad;
}

// The base constructor runs first, so the ad fake and the fixed clock are in place before the game
// restarts with a resource folder holding the panel's template.
class RateAppPanelTemplateTest : public GameEndPermissionsTest {
 protected:
  RateAppPanelTemplateTest() {
    RestartWithOwnResources([](const std::string& folder) {
      std::ofstream(folder + "/RateAppPanel.json") << R"({"name":"RateAppPanel"})";
    });
  }
};

TEST_F(RateAppPanelTemplateTest, ThePanelIsSpawnedFromItsResource) {
  EXPECT_FALSE(GameEndPermissions::RequestRateAppPanel());  // too early in the run
  // The refused request must leave no object behind. Without this check, the search at the end
  // could not tell which of the two requests made the panel.
  EXPECT_EQ(engine_->Find("RateAppPanel"), nullptr);
  engine_->Tick(301);
  EXPECT_TRUE(GameEndPermissions::RequestRateAppPanel());
  EXPECT_NE(engine_->Find("RateAppPanel"), nullptr);
}

}  // namespace
