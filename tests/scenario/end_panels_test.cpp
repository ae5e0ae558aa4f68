// The win and lose panels in the game room, pressed through their real buttons: doubling the
// coins for a video, Next and its interstitial, the bar toward the next mode, skipping a lost
// stage for a video.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/ads_controller.h"
#include "ads/fake_ads_back_end.h"
#include "core/game_actions.h"
#include "core/game_controller.h"
#include "core/globals.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_run_fixture.h"
#include "levels/game_mode_data_manager.h"
#include "save/player_data.h"
#include "scripted_input.h"

namespace fs = std::filesystem;
using testing_support::FakeAdsBackEnd;
using testing_support::FindPath;

namespace {

// Plays real levels up to their end panel and then presses the panel's own buttons. Video results
// do not come by themselves: a test raises them on the fake back end when it wants them.
class EndPanelsTest : public testing_support::LevelRunTest {
 protected:
  EndPanelsTest() : input_(*engine_) {}

  // The cast is unchecked and holds only while the installer below supplies the back end.
  FakeAdsBackEnd& Ads() { return *static_cast<FakeAdsBackEnd*>(AdsController::instance()->backEnd()); }
  engine::GameObject* Object(const std::string& path) { return FindPath(*engine_, path); }
  // A missing label gives a readable mismatch instead of a crash. An object that exists must have
  // a Text.
  std::string Label(const std::string& path) {
    engine::GameObject* o = Object(path);
    return o ? o->GetComponent<engine::Text>()->text : "(missing)";
  }
  // The object must exist and carry a Button. Tests use this to tell a disabled button from one
  // whose press merely had no effect.
  bool Pressable(const std::string& path) { return Object(path)->GetComponent<engine::Button>()->IsInteractable(); }
  // The 0.1 s lets the press take effect before the next check. It counts toward the waits timed
  // in the tests below.
  void Tap(const std::string& path) {
    input_.Tap(path);
    Seconds(0.1);
  }

  // Wins the last level of world 1 (stars: 1) and waits until the panel's buttons are in.
  void WinTheWorld(bool rewardedLoaded) {
    Open(3);
    Ads().rewardedLoaded = rewardedLoaded;
    // Taken before the kills because the win itself pays. A test may win the world more than once,
    // so the amount is read again each time.
    moneyBefore_ = Player().money;
    Kill("EnemyA");
    Kill("EnemyB");
    // The panel comes 1.5 s after the last kill; the rest is slack.
    Seconds(1.6);
    ASSERT_NE(Object("WinPanel"), nullptr);
    Seconds(3.0);
  }

  // Modes beside Standard in the test's own data, and a stand-in announcement for Bombs.
  void UseModes(int bombsStars) {
    // Replaces the whole folder so that no other mode can become the next one to unlock.
    // Everything happens in the test's own resource folder.
    const fs::path modes = fs::path(resourcesDir_) / "GameModes";
    fs::remove_all(modes);
    fs::create_directory(modes);
    fs::copy_file(fs::path(TARVEK_TEST_DATA_DIR) / "levels/GameModes/Standard.json", modes / "Standard.json");
    std::ofstream(modes / "Bombs.json") << R"({"type": "GameModeData", "gameMode": "Bombs", "unlockStars": )"
                                        << bombsStars << R"(, "mainIcon": "Icons/ModeBombs",
        "worldsData": [ { "worldId": 1, "worldName": "World_1", "levelCount": 3 } ] })";
    fs::remove(fs::path(resourcesDir_) / "ModeUnlockedFactory.json");
    std::ofstream(fs::path(resourcesDir_) / "ModeUnlockedFactory.json")
        << R"({"panels": [ { "mode": "Bombs", "panelPrefab": "StandInBombsUnlocked" } ]})";
    std::ofstream(fs::path(resourcesDir_) / "StandInBombsUnlocked.json") << R"({"name": "BombsUnlocked"})";
    // Without this a later case could still get the files of the one before, for example a
    // threshold of 1 where the new file says 2. The files must be written first, then the cache
    // cleared, then the modes loaded again.
    engine::Resources::ClearCache();
    // Before the services have started there is nothing to reload.
    if (servicesStarted_) GameModeDataManager::instance()->Load();
  }

  testing_support::FakeAdsInstaller ads_;
  testing_support::ScriptedInput input_;
  int moneyBefore_ = 0;
};

// Level 3 is the last stage of world 1, so the label gives the world and not the stage. The two
// skulls are the two enemies killed in this stage.
TEST_F(EndPanelsTest, TheWinPanelShowsTheWorldItsCoinsAndItsKills) {
  WinTheWorld(false);
  EXPECT_EQ(Label("WinPanel/LevelLabel"), "Level 1");
  EXPECT_EQ(Label("WinPanel/Stats/Coins/Amount"), "100");
  EXPECT_EQ(Label("WinPanel/Stats/Skulls/Amount"), "2");
}

// The world's 100 coins are paid with the win in both cases; the video adds 100 more. Requests are
// compared as a difference from the count before the press, so the first case does not disturb the
// second.
TEST_F(EndPanelsTest, DoublingPaysOnceForAWatchedVideoAndNeverWithoutOne) {
  for (bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "video loaded" : "no video");
    WinTheWorld(loaded);
    const int shows = Ads().rewardedShows;
    EXPECT_EQ(Pressable("WinPanel/DoubleButton"), loaded);
    Tap("WinPanel/DoubleButton");
    EXPECT_EQ(Ads().rewardedShows - shows, loaded ? 1 : 0);
    // Checked before the reward is raised: the button is spent by the press, not by the payment.
    EXPECT_FALSE(Pressable("WinPanel/DoubleButton")) << "one press spends the offer";
    if (loaded) Ads().watched.Rise();
    Seconds(0.1);
    EXPECT_EQ(Label("WinPanel/Stats/Coins/Amount"), loaded ? "200" : "100");
    EXPECT_EQ(Player().money, moneyBefore_ + (loaded ? 200 : 100));
    Tap("WinPanel/DoubleButton");
    EXPECT_EQ(Ads().rewardedShows - shows, loaded ? 1 : 0) << "the world is doubled once";
  }
}

// An interstitial is loaded and due, so a count of 0 at the end can only come from the reward just
// given and not from a lack of ads.
TEST_F(EndPanelsTest, NextWaitsOutARequestedVideoAndSkipsTheInterstitialAfterAReward) {
  WinTheWorld(true);
  Ads().interstitialLoaded = true;
  AdsController::instance()->adTimer.delay = 0.0f;  // an interstitial would be due
  Tap("WinPanel/DoubleButton");
  // With the taps' own waits, the first Next is checked about 1.7 s after the video was requested,
  // well inside the 3 s during which it is held.
  Seconds(1.0);
  Tap("WinPanel/NextButton");
  Seconds(0.5);
  EXPECT_EQ(SelectedLevel(), 3) << "Next is ignored while the video may still pay";
  Ads().watched.Rise();
  Tap("WinPanel/NextButton");
  Seconds(0.5);
  EXPECT_EQ(SelectedLevel(), 4);
  EXPECT_EQ(Ads().interstitialShows, 0) << "no interstitial right after a rewarded video";
}

// The reward is never raised. Next is pressed 3.2 s after the request, just past the 3 s hold, and
// this time the interstitial is allowed because no reward was given.
TEST_F(EndPanelsTest, AnUnpaidVideoFreesNextAfterThreeSecondsAndTheInterstitialMayHoldIt) {
  WinTheWorld(true);
  Tap("WinPanel/DoubleButton");
  Ads().interstitialLoaded = true;
  AdsController::instance()->adTimer.delay = 0.0f;
  Seconds(3.1);
  Tap("WinPanel/NextButton");
  EXPECT_EQ(Ads().interstitialShows, 1);
  // Counting the 0.1 s in Tap, the level is checked 4.6 s and then 5.2 s after the press, on
  // either side of the 5 s limit.
  Seconds(4.5);
  EXPECT_EQ(SelectedLevel(), 3) << "the interstitial is showing";
  Seconds(0.6);
  EXPECT_EQ(SelectedLevel(), 4) << "an interstitial that never closes is bypassed after 5 s";
}

// Level 4 is the first stage of world 2, hence stage number 1. A level_start belongs to a world
// and a stage_start to a stage, so moving on inside a world would not add the first.
TEST_F(EndPanelsTest, NextStartsANewWorldWithItsOwnLevelStartAndFirstAttempt) {
  WinTheWorld(false);
  const size_t levelStarts = Reports("level_start").size();
  Tap("WinPanel/NextButton");
  Seconds(0.5);
  ASSERT_EQ(SelectedLevel(), 4);
  Seconds(1.0);  // the next game room is up
  std::vector<std::string> starts = Reports("level_start");
  ASSERT_EQ(starts.size(), levelStarts + 1) << "the new world is reported as a new game";
  std::vector<std::string> stages = Reports("stage_start");
  EXPECT_EQ(Value(stages.back(), "stage_number"), "1");
  EXPECT_EQ(Value(stages.back(), "stage_count"), "1") << "the attempts start again";
}

// The percentage is the stars held over the stars needed: 1 of 1 is 100% and 1 of 2 is 50%. A
// threshold of 0 leaves no mode to work toward. Winning the same world again must not add a star,
// or the second case would show 100%.
TEST_F(EndPanelsTest, TheBarTowardTheNextModeAndItsAnnouncement) {
  struct Case {
    const char* name;
    int bombsStars;  // the stars after this world: 1
    bool bar;
    const char* percent;
    bool announced;
  };
  for (const Case& c : {Case{"reached", 1, true, "100%", true}, Case{"halfway", 2, true, "50%", false},
                        Case{"every mode open", 0, false, "", false}}) {
    SCOPED_TRACE(c.name);
    // Comes before the win because the panel works out its bar from the modes loaded at that time.
    UseModes(c.bombsStars);
    WinTheWorld(false);
    EXPECT_EQ(Object("WinPanel/ModeSlider")->activeSelf(), c.bar);
    EXPECT_EQ(Object("WinPanel/CharacterView")->activeSelf(), !c.bar) << "the character dances when no bar shows";
    if (c.bar) {
      EXPECT_EQ(Label("WinPanel/ModeSlider/Bar/Percent"), c.percent);
    }
    EXPECT_EQ(Object("BombsUnlocked") != nullptr, c.announced);
    EXPECT_EQ(Object("WinPanel/NextButton")->transform()->localScale().x, 1.0f) << "the buttons came in";
    // Leaves the room and clears the listeners, so the next case starts without this one's panels
    // or handlers.
    engine_->LoadSceneImmediate("MainMenu");
    GameActions::ResetAll();
  }
}

// The panel opens while no video is loaded and one arrives later, so the button has to follow the
// ad state frame by frame and not just read it when the panel appears.
TEST_F(EndPanelsTest, SkipWaitsForAVideoAndTwoPressesMakeOneRequest) {
  Open(2);
  Kill("Hostage");
  Seconds(1.6);
  ASSERT_NE(Object("LosePanelHostageDead"), nullptr);
  EXPECT_FALSE(Pressable("LosePanelHostageDead/SkipButton")) << "no video loaded";
  Tap("LosePanelHostageDead/SkipButton");
  EXPECT_EQ(Ads().rewardedShows, 0);
  Ads().rewardedLoaded = true;
  Frames(1);
  EXPECT_TRUE(Pressable("LosePanelHostageDead/SkipButton")) << "enabled in the first frame with a video";
  // Both presses come before any reward, so the first must block the second; otherwise one skip
  // would ask for two videos.
  Tap("LosePanelHostageDead/SkipButton");
  Tap("LosePanelHostageDead/SkipButton");
  EXPECT_EQ(Ads().rewardedShows, 1);
  Ads().watched.Rise();
  Seconds(0.5);
  EXPECT_EQ(SelectedLevel(), 3) << "the stage was skipped";
  // The loss reports no stage_finish of its own, so the skip's is the only one.
  ASSERT_EQ(Reports("stage_finish").size(), 1u);
  EXPECT_EQ(Value(Reports("stage_finish")[0], "result"), "skip");
}

// The two losses are timed differently: the hostage panel waits 1.5 s, while leaving the view
// loses at once. One wait of 1.6 s covers both.
TEST_F(EndPanelsTest, EachLossHasItsPanelAndBothRestart) {
  struct Case {
    const char* name;
    bool hostage;  // else the player falls out of the view
    const char* panel;
    const char* reason;
  };
  for (const Case& c : {Case{"hostage", true, "LosePanelHostageDead", "The hostage died!"},
                        Case{"player", false, "LosePanelTarvekDead", "You died!"}}) {
    SCOPED_TRACE(c.name);
    Open(2);
    if (c.hostage) {
      Kill("Hostage");
    } else {
      MovePlayerTo(0, -40);
    }
    Seconds(1.6);
    ASSERT_NE(Object(c.panel), nullptr);
    EXPECT_EQ(Label(std::string(c.panel) + "/LevelLabel"), "Level 1");
    EXPECT_EQ(Label(std::string(c.panel) + "/Title/Reason"), c.reason);
    // Counted after the loss, so the one report added below belongs to the restart. Reports pile
    // up over the cases, which is why the total is not compared.
    const size_t restarts = Reports("stage_finish").size();
    Tap(std::string(c.panel) + "/RestartButton");
    Seconds(0.5);
    ASSERT_EQ(Reports("stage_finish").size(), restarts + 1);
    EXPECT_EQ(Value(Reports("stage_finish").back(), "result"), "restart");
    GameActions::ResetAll();
  }
}

}  // namespace

namespace {

// The offer depends on x, the completed worlds less shopPanelAfter, being a multiple of the ratio,
// which is 2 here. The cases give 2 - 2 = 0, 3 - 2 = 1, 6 - 2 = 4 and 2 - 4 = -2; only 1 leaves a
// remainder.
TEST_F(EndPanelsTest, TheChestShopOpensBeforeTheWinPanelWhenItsOfferRuleSaysSo) {
  struct Case {
    const char* name;
    int completedBefore;  // the world won makes it one more
    int shopPanelAfter;
    bool offered;
  };
  for (const Case& c : {Case{"second world", 1, 2, true}, Case{"third world", 2, 2, false},
                        Case{"sixth world", 5, 2, true}, Case{"before the first offer, x = -2", 1, 4, true}}) {
    SCOPED_TRACE(c.name);
    Open(3);
    // Set outright, so the wins of earlier cases do not count.
    Player().levelsCompleted = c.completedBefore;
    Globals::instance()->shopPanelAfter = c.shopPanelAfter;
    engine::TemplateRef shop;
    shop.tree = std::make_shared<const nlohmann::json>(nlohmann::json{{"name", "ChestShop"}});
    // The shop is a bare named object built in memory, which keeps the test to the question of
    // whether it opens. It is set in every case, since each opened level brings its own
    // controller, and before the kills that lead to the offer.
    Controller()->chestShopPrefab = shop;
    Kill("EnemyA");
    Kill("EnemyB");
    Seconds(1.6);
    EXPECT_EQ(Object("ChestShop") != nullptr, c.offered);
    // The win panel is there in every case: an offered shop opens over it and does not replace it.
    EXPECT_NE(Object("WinPanel"), nullptr);
    engine_->LoadSceneImmediate("MainMenu");
    GameActions::ResetAll();
  }
}

}  // namespace
