// Whole level runs in the game room on stand-in levels: wins, losses, restarts, skips and the
// end of a world, with their delays and what they record.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "ads/ads_controller.h"
#include "ads/null_ads_controller.h"
#include "core/game_actions.h"
#include "core/game_controller.h"
#include "core/gameplay_helper.h"
#include "core/globals.h"
#include "core/level_debug_overlay.h"
#include "core/loading_scene_controller.h"
#include "engine/assets/templates.h"
#include "engine/audio/audio_mixer.h"
#include "engine/object/game_object.h"
#include "level_run_fixture.h"
#include "levels/game_progress.h"
#include "props/death_cause.h"
#include "props/destructible.h"
#include "save/player_data.h"
#include "save/user_preferences.h"

using testing_support::LevelRunTest;

namespace {

// One frame of slack around a timed step: waits finish on the first frame at or after them.
constexpr double kFrame = 0.021;

class LevelOutcomeTest : public LevelRunTest {
 protected:
  int StageScore(int absoluteLevel) {
    GameModeProgress* progress = GameProgress::instance()->GetProgress(GameMode::Standard);
    return progress ? progress->GetLevelStatus(absoluteLevel).levelScore : -1;
  }
  bool InputEnabled() const { return inputEnabled_; }

  void TrackInput() {
    GameActions::OnInputEnableChanged.Subscribe(engine::CallbackKey::Slot(this, 7),
                                                [this](bool enabled) { inputEnabled_ = enabled; });
  }
  bool inputEnabled_ = false;
};

TEST_F(LevelOutcomeTest, TheWinComesAFullSecondAndAHalfAfterTheLastKillAndMovesToTheNextLevel) {
  TrackInput();
  Open(1);
  EXPECT_EQ(Controller()->totalEnemies, 2);
  Seconds(0.5);
  Kill("EnemyA");
  Seconds(0.5);
  EXPECT_TRUE(Controller()->ActionsAllowed()) << "one enemy still stands";
  Kill("EnemyB");
  const double lastKill = Now();

  // The win is decided 0.75 s later: input goes off and the stage is reported won.
  Seconds(0.75 - kFrame);
  EXPECT_TRUE(Reports("stage_finish").empty());
  Seconds(2 * kFrame);
  ASSERT_EQ(Reports("stage_finish").size(), 1u);
  EXPECT_EQ(Value(Reports("stage_finish")[0], "result"), "win");
  EXPECT_EQ(Value(Reports("stage_finish")[0], "progress"), "100");
  EXPECT_FALSE(InputEnabled());
  EXPECT_EQ(StageScore(1), 1);

  // And 0.75 s after that the next level is selected and loads.
  EXPECT_LT(settledAt_, 0);
  Seconds(0.75);
  ASSERT_GE(settledAt_, 0);
  EXPECT_NEAR(settledAt_ - lastKill, 1.5, kFrame);
  EXPECT_EQ(SelectedLevel(), 2);
  EXPECT_EQ(GameController::GetKillsFromGameMode(GameMode::Standard), 2) << "kills wait in the buffer for the world";
  EXPECT_EQ(Player().money, 500) << "only the world's last level pays";
  Seconds(1.0);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(Controller()->CurrentLevelID(), 2);
}

TEST_F(LevelOutcomeTest, AHostageDyingWhileTheWinWaitsTurnsItIntoALoss) {
  Open(1);
  UsePanelTemplates();
  Kill("EnemyA");
  Kill("EnemyB");
  Seconds(0.5);
  Kill("Hostage");
  const double hostageDeath = Now();
  EXPECT_FALSE(Controller()->ActionsAllowed());
  EXPECT_EQ(Controller()->currentLevelKills, 0);

  Seconds(3.0);
  EXPECT_TRUE(Reports("stage_finish").empty()) << "the win timer found the level already lost";
  EXPECT_EQ(StageScore(1), 0);
  EXPECT_EQ(SelectedLevel(), 1);
  EXPECT_EQ(GameController::GetKillsFromGameMode(GameMode::Standard), 0);
  ASSERT_GE(settledAt_, 0);
  EXPECT_NEAR(settledAt_ - hostageDeath, 1.5, kFrame) << "the hostage lose panel waits 1.5 s";
  EXPECT_TRUE(Exists("LosePanelHostageDead"));
  EXPECT_FALSE(Exists("LosePanelTarvekDead"));
  EXPECT_FALSE(Exists("WinPanel"));
  ASSERT_EQ(Reports("progression").size(), 2u);
  EXPECT_EQ(Value(Reports("progression")[1], "status"), "fail");
}

// An electric wall takes a second to kill a hostage; the level is lost when the shock begins, so
// a win already waiting for its 0.75 s cannot slip through.
TEST_F(LevelOutcomeTest, AHostageShockedAfterTheLastKillLosesTheLevel) {
  Open(1);
  UsePanelTemplates();
  engine::GameObject* hostage = engine::Templates::Instantiate("Enemies/Hostage", nullptr, {-2, -8});
  ASSERT_NE(hostage, nullptr);
  Seconds(0.4);  // past the hostage's grace period
  Kill("EnemyA");
  Kill("EnemyB");
  Seconds(0.3);
  hostage->GetComponent<Destructible>()->CallDestruction(DeathCause::TAZER);
  Seconds(3.0);
  EXPECT_TRUE(Reports("stage_finish").empty()) << "the win timer found the level already lost";
  EXPECT_EQ(StageScore(1), 0);
  EXPECT_TRUE(Exists("LosePanelHostageDead"));
  EXPECT_FALSE(Exists("WinPanel"));
}

TEST_F(LevelOutcomeTest, ThePlayerLeavingTheAreaLosesAtOnce) {
  TrackInput();
  Open(1);
  UsePanelTemplates();
  EXPECT_TRUE(InputEnabled());
  Seconds(0.3);
  MovePlayerTo(-5.0f, -60.0f);
  const double left = Now();
  Frames(1);
  ASSERT_GE(settledAt_, 0);
  EXPECT_LE(settledAt_ - left, kFrame);
  EXPECT_TRUE(Exists("LosePanelTarvekDead"));
  EXPECT_FALSE(InputEnabled());
  EXPECT_FALSE(Controller()->ActionsAllowed());

  // Nothing after the loss can win the level any more.
  Kill("EnemyA");
  Kill("EnemyB");
  Seconds(2.0);
  EXPECT_TRUE(Reports("stage_finish").empty());
  EXPECT_EQ(SelectedLevel(), 1);
  EXPECT_FALSE(Exists("WinPanel"));
}

TEST_F(LevelOutcomeTest, RestartReportsHowFarTheStageGot) {
  struct Case {
    const char* name;
    std::vector<const char*> killed;
    const char* progress;
  };
  // All killed would be 100, but a restart never reports a finished stage.
  for (const Case& c : {Case{"none killed", {}, "0"}, Case{"one of two", {"EnemyA"}, "50"},
                        Case{"all killed", {"EnemyA", "EnemyB"}, "99"}}) {
    SCOPED_TRACE(c.name);
    Open(1);
    size_t before = Reports("stage_finish").size();
    for (const char* name : c.killed) Kill(name);
    Seconds(0.3);  // inside the win's wait, so the restart comes first
    GameActions::OnRestartLevel.Raise();
    std::vector<std::string> reports = Reports("stage_finish");
    ASSERT_EQ(reports.size(), before + 1);
    EXPECT_EQ(Value(reports.back(), "result"), "restart");
    EXPECT_EQ(Value(reports.back(), "progress"), c.progress);
    Seconds(1.0);
    EXPECT_EQ(SelectedLevel(), 1) << "a restart replays the same level";
    EXPECT_EQ(Reports("stage_finish").size(), before + 1) << "the pending win was dropped with the old room";
  }
}

TEST_F(LevelOutcomeTest, SkippingReportsAFinishedThenASkippedLevelAndGoesOn) {
  Open(2);
  const int completedBefore = Player().levelsCompleted;
  GameActions::OnSkipLevel.Raise();

  std::vector<std::string> progression = Reports("progression");
  ASSERT_EQ(progression.size(), 2u);  // start, complete
  EXPECT_EQ(Value(progression[1], "status"), "complete");
  std::vector<std::string> design = Reports("design");
  ASSERT_EQ(design.size(), 1u);
  EXPECT_THAT(Value(design[0], "event_id"), testing::HasSubstr("LevelSkipped"));
  // The finish comes before the skip in the trace.
  EXPECT_LT(std::find(trace_->lines().begin(), trace_->lines().end(), progression[1]),
            std::find(trace_->lines().begin(), trace_->lines().end(), design[0]));

  std::vector<std::string> stages = Reports("stage_finish");
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(Value(stages[0], "result"), "skip");
  EXPECT_EQ(Player().levelsCompleted, completedBefore + 1);
  EXPECT_EQ(Player().stagesSkiped, 1);
  EXPECT_EQ(StageScore(2), 0);
  EXPECT_FALSE(GameProgress::instance()->GetProgress(GameMode::Standard)->GetLevelStatus(3).isLocked);
  EXPECT_EQ(SelectedLevel(), 3);
}

TEST_F(LevelOutcomeTest, WinningAWorldsLastLevelPaysOnceAndEmptiesTheKillBuffer) {
  Open(3);
  UsePanelTemplates();
  GameController::AddKillsToGameMode(GameMode::Standard, 4);  // kills of the world's first two levels
  const int moneyBefore = Player().money;
  Kill("EnemyA");
  Kill("EnemyB");
  Seconds(1.5 + kFrame);
  ASSERT_GE(settledAt_, 0);
  EXPECT_EQ(Player().money, moneyBefore + Globals::instance()->winMoney);
  EXPECT_EQ(GameController::GetKillsFromGameMode(GameMode::Standard), 0);
  EXPECT_EQ(Player().levelsCompleted, 1);
  EXPECT_EQ(SelectedLevel(), 3) << "the win panel decides when to go on";
  EXPECT_TRUE(Exists("WinPanel"));
  std::vector<std::string> worlds = Reports("level_finish");
  ASSERT_EQ(worlds.size(), 1u);
  EXPECT_EQ(Value(worlds[0], "result"), "win");

  // More reports and waiting pay nothing more.
  Kill("EnemyA");
  Seconds(3.0);
  EXPECT_EQ(Player().money, moneyBefore + Globals::instance()->winMoney);
}

TEST_F(LevelOutcomeTest, ASecondDeathReportOfOneEnemyCountsOnce) {
  Open(1);
  Kill("EnemyA");
  Kill("EnemyA");
  EXPECT_EQ(Controller()->currentLevelKills, 1);
  Seconds(2.0);
  EXPECT_TRUE(Controller()->ActionsAllowed()) << "EnemyB still stands";
  Kill("EnemyB");
  Kill("EnemyB");
  Seconds(0.75 + kFrame);
  EXPECT_EQ(Reports("stage_finish").size(), 1u);
  Seconds(1.0);
  EXPECT_EQ(GameController::GetKillsFromGameMode(GameMode::Standard), 2);
}

TEST_F(LevelOutcomeTest, TheLastLevelOfTheModeAnnouncesNewLevelsInsteadOfLoading) {
  Open(6);
  UsePanelTemplates();
  // The mode's last level holds a real enemy; its death report is raised as it would raise it.
  ASSERT_EQ(Controller()->spawnedEnemies.size(), 1u);
  GameActions::OnEnemyDie.Raise(Controller()->spawnedEnemies.front());
  Seconds(3.0);
  EXPECT_TRUE(Exists("WinPanel"));
  // The win panel's next button finds no level after the mode's last one.
  GameActions::OnPlayNext.Raise(true);
  Seconds(1.0);
  EXPECT_TRUE(Exists("NewLevelsSoon"));
  EXPECT_EQ(SelectedLevel(), 6);
  EXPECT_FALSE(Controller()->ActionsAllowed());
  // The way back to the menu stays open.
  Controller()->OnBackToMenu();
  Seconds(1.0);
  EXPECT_EQ(engine_->activeScene().name(), "MainMenu");
}

TEST_F(LevelOutcomeTest, LeavingForTheMenuReportsTheCloseAndStartsTheNextRunAsAContinue) {
  Open(2);
  Seconds(0.5);
  Controller()->OnBackToMenu();
  ASSERT_EQ(Reports("stage_finish").size(), 1u);
  EXPECT_EQ(Value(Reports("stage_finish")[0], "result"), "close");
  ASSERT_EQ(Reports("level_finish").size(), 1u);
  EXPECT_EQ(Value(Reports("level_finish")[0], "result"), "leave");
  EXPECT_TRUE(Player().isLevelStartWithContinue);
  Seconds(1.0);
  EXPECT_EQ(engine_->activeScene().name(), "MainMenu");

  // The first level of the run started the world; coming back continues it; a restart neither.
  EXPECT_EQ(Reports("level_start").size(), 1u);
  Open(2);
  EXPECT_EQ(Reports("level_start").size(), 2u);
  EXPECT_FALSE(Player().isLevelStartWithContinue);
  GameActions::OnRestartLevel.Raise();
  Seconds(1.0);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(Reports("level_start").size(), 2u);
  EXPECT_EQ(Reports("stage_start").size(), 3u);
}

// The level's music is low-passed; the menu plays it open again, however the level was left.
TEST_F(LevelOutcomeTest, TheMenuOpensTheMusicFilterTheLevelClosed) {
  Open(1);
  engine::AudioMixer* mixer = engine::AudioMixer::Find();
  ASSERT_NE(mixer, nullptr);
  Seconds(1.0);
  EXPECT_TRUE(mixer->musicLowPassActive());
  Controller()->OnBackToMenu();
  Seconds(2.0);
  ASSERT_EQ(engine_->activeScene().name(), "MainMenu");
  EXPECT_EQ(mixer->currentSnapshot(), "Menu");
  EXPECT_FALSE(mixer->musicLowPassActive());
}

TEST_F(LevelOutcomeTest, OpeningALevelByWorldAndNumberOrTheOneBefore) {
  struct Case {
    const char* name;
    int from;
    std::function<void(GameController*)> call;
    int selected;
    const char* scene;
  };
  for (const Case& c : {
           Case{"open world 2 level 1", 1, [](GameController* g) { g->OpenLevel(2, 1); }, 4, "GameRoom"},
           Case{"open a level the world lacks", 2, [](GameController* g) { g->OpenLevel(1, 4); }, 2, "MainMenu"},
           Case{"the level before", 5, [](GameController* g) { g->OnPreviousLevel(); }, 4, "GameRoom"},
           Case{"nothing before the first", 1, [](GameController* g) { g->OnPreviousLevel(); }, 1, "GameRoom"},
       }) {
    SCOPED_TRACE(c.name);
    Open(c.from);
    c.call(Controller());
    Seconds(1.0);
    EXPECT_EQ(SelectedLevel(), c.selected);
    EXPECT_EQ(engine_->activeScene().name(), c.scene);
  }
}

TEST_F(LevelOutcomeTest, PausingTheAppMidLevelSavesThePlayer) {
  Open(1);
  Player().money = 777;
  engine_->SetApplicationPaused(true);
  engine_->SetApplicationPaused(false);
  UserPreferences::instance()->Load();
  EXPECT_EQ(Player().money, 777);

  // Once the level is decided the controller has saved what matters and leaves the file alone.
  MovePlayerTo(-5.0f, -60.0f);
  Frames(1);
  Player().money = 778;
  engine_->SetApplicationPaused(true);
  engine_->SetApplicationPaused(false);
  UserPreferences::instance()->Load();
  EXPECT_EQ(Player().money, 777);
}

TEST_F(LevelOutcomeTest, AGameRoomWithNoSelectionPlaysTheFirstStandardLevel) {
  LoadingSceneController::StartServices();
  engine_->LoadSceneImmediate("GameRoom");
  Frames(1);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(Controller()->GetGameData().Mode(), GameMode::Standard);
  EXPECT_EQ(Controller()->CurrentLevelID(), 1);
  EXPECT_NE(engine_->Find("EnemyA"), nullptr);
}

TEST_F(LevelOutcomeTest, TheDebugOverlayNamesTheLevelAndItsCreator) {
  Open(1);
  EXPECT_EQ(LevelDebugOverlay::LevelLine(*Controller()), "World:1, Level:1, AbsoluteLevel:1, Mode:Standard");
  EXPECT_EQ(LevelDebugOverlay::CreatorLine(), "Level Creator: Test Bench");
  Open(2);
  EXPECT_EQ(LevelDebugOverlay::LevelLine(*Controller()), "World:1, Level:2, AbsoluteLevel:2, Mode:Standard");
  EXPECT_EQ(LevelDebugOverlay::CreatorLine(), "Level Creator: Unknown");
}

// An ad network that always has an interstitial ready and never closes it by itself.
class ReadyAds : public NullAdsController {
 public:
  bool InterstitialAdLoaded() const override { return true; }
};

class InterstitialTest : public LevelOutcomeTest {
 protected:
  InterstitialTest() {
    AdsController::backEndFactory = [] { return std::make_unique<ReadyAds>(); };
  }
  ~InterstitialTest() override { AdsController::backEndFactory = nullptr; }
  void OpenWithAdsDue(int level) {
    Open(level);
    AdsController::instance()->adTimer.delay = 0.0f;  // no pause owed since the last ad
    Seconds(0.1);
  }
};

TEST_F(InterstitialTest, AfterAWinTheNextLevelWaitsForTheAdToCloseOrFiveSeconds) {
  struct Case {
    const char* name;
    bool closes;    // the player closes the ad after a second
    double loadAt;  // seconds after the win sequence began at which the next level is chosen
  };
  for (const Case& c : {Case{"closed", true, 0.75 + 1.0}, Case{"never closed", false, 0.75 + 5.0}}) {
    SCOPED_TRACE(c.name);
    settledAt_ = -1;
    OpenWithAdsDue(1);
    Kill("EnemyA");
    Kill("EnemyB");
    Seconds(0.75 + kFrame);
    const double sequenceStart = Now();
    Seconds(0.75 + kFrame);
    EXPECT_EQ(SelectedLevel(), 1) << "the ad is showing";
    Seconds(1.0 - kFrame);
    if (c.closes) AdsController::OnInterstitialAdClosed.Raise();
    Seconds(4.5);
    ASSERT_GE(settledAt_, 0);
    EXPECT_NEAR(settledAt_ - sequenceStart, c.loadAt, 3 * kFrame);
    EXPECT_EQ(SelectedLevel(), 2);
    // The path not taken does nothing more: closing late or the fallback firing moves no further.
    AdsController::OnInterstitialAdClosed.Raise();
    Seconds(1.0);
    EXPECT_EQ(SelectedLevel(), 2);
    GameplayHelper::InitializeGameData(GameMode::Standard, 1);
  }
}

TEST_F(InterstitialTest, ARestartWaitsForTheAdAndReportsOnce) {
  OpenWithAdsDue(1);
  const size_t before = Reports("stage_finish").size();
  GameActions::OnRestartLevel.Raise();
  Seconds(1.0);
  EXPECT_EQ(Reports("stage_finish").size(), before) << "the ad is showing";
  ASSERT_EQ(Reports("video_ads_started").size(), 1u);
  GameActions::OnRestartLevel.Raise();  // pressed again behind the ad: no second ad
  EXPECT_EQ(Reports("video_ads_started").size(), 1u);
  AdsController::OnInterstitialAdClosed.Raise();
  Seconds(5.0);  // past the fallback too
  std::vector<std::string> reports = Reports("stage_finish");
  ASSERT_EQ(reports.size(), before + 1);
  EXPECT_EQ(Value(reports.back(), "result"), "restart");
}

}  // namespace
