/*
 * Checks the game's global settings object: its defaults, what its creation does to the display,
 * the links and the random seed, and the switches that turn ads and the interface on or off. Tests
 * reach the object through Globals::instance(), and the first such call in a test does the setup
 * they examine. The flags and ad hooks are static and outlive a test's engine, so the fixture puts
 * them back afterwards. The last two tests load scenes and step frames, because hiding the
 * interface depends on the active scene and on the frame's end.
 */
#include "core/globals.h"

#include <gtest/gtest.h>

#include "core/scenes.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace {

class GlobalsTest : public testing_support::EngineTest {
 protected:
  // The hooks set in the tests capture locals of the test body by reference. Left in place, a
  // later AllowAds(false) would write to a counter that no longer exists. Add any new static
  // switch here too, or one test's value leaks into the next.
  ~GlobalsTest() override {
    Globals::AdsAllowed = true;
    Globals::UIAllowed = true;
    Globals::ShowLevel = false;
    Globals::UnlockAll = false;
    Globals::dismissBannerAd = nullptr;
    Globals::reconfigureAds = nullptr;
  }
};

TEST_F(GlobalsTest, SettingsStartAtTheirDefaults) {
  Globals* g = Globals::instance();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->rateAppPanelFirstAppearAfterSeconds, 300);
  EXPECT_EQ(g->rateAppPanelShowFrequencyHours, 24);
  EXPECT_EQ(g->restartAdsFrequency, 1);
  EXPECT_EQ(g->showAdsFirstAppearAfterLevel, 0);
  EXPECT_FLOAT_EQ(g->AdDelay, 25.0f);
  EXPECT_EQ(g->shopPanelRatio, 2);
  EXPECT_EQ(g->shopPanelAfter, 2);
  EXPECT_EQ(g->winMoney, 100);
  EXPECT_EQ(g->gameData.Mode(), GameMode::Non);
  EXPECT_EQ(g->gameData.LevelData(), nullptr);
  EXPECT_FALSE(g->privacyPolicyLink.empty());
  EXPECT_FALSE(g->termsOfServiceLink.empty());
  EXPECT_EQ(g->ourGamesLink_Android, g->ourGamesLink_IOS);
  EXPECT_EQ(g->rateAppLink_Android, g->rateAppLink_iOS);
  // These four are static, so the defaults hold here in any test order only because each test that
  // changes them has them restored.
  EXPECT_TRUE(Globals::AdsAllowed);
  EXPECT_TRUE(Globals::UIAllowed);
  EXPECT_FALSE(Globals::ShowLevel);
  EXPECT_FALSE(Globals::UnlockAll);
}

TEST_F(GlobalsTest, CreationRequestsTheDisplayAndSetsUpTheDesktopLinks) {
  Globals* g = Globals::instance();
  EXPECT_EQ(Globals::display.vSyncCount, 0);
  EXPECT_FALSE(Globals::display.multiTouchEnabled);
  EXPECT_EQ(Globals::display.targetFrameRate, 60);
  EXPECT_TRUE(Globals::display.screenNeverSleeps);
  EXPECT_EQ(g->rateAppLink, "https://tarvek.games/games/katana");
  EXPECT_EQ(g->ourGamesLink, "https://tarvek.games/games");

  // The links in use are a choice made at creation, not a constant: calling the setup again for
  // another platform overwrites both.
  g->PlatformSetup(Globals::Platform::Android);
  EXPECT_EQ(g->rateAppLink, g->rateAppLink_Android);
  EXPECT_EQ(g->ourGamesLink, g->ourGamesLink_Android);
}

TEST_F(GlobalsTest, AFixedSeedIsKept) {
  Globals::instance();
  EXPECT_EQ(engine::Random::Seed(), 1234u);
}

// Builds its own engine from a plain config instead of using the fixture, whose seed is fixed. A
// tick count cannot be predicted, so the test asks only for a seed other than 0.
TEST(GlobalsSeedTest, WithoutAFixedSeedTheTickCountSeeds) {
  engine::Log::SetConsoleEnabled(false);
  engine::EngineConfig config;
  engine::Engine engine(config);
  Globals::instance();
  EXPECT_NE(engine::Random::Seed(), 0u);
  engine::Log::SetConsoleEnabled(true);
}

TEST_F(GlobalsTest, ConsoleSwitches) {
  int dismissed = 0;
  Globals::dismissBannerAd = [&] { ++dismissed; };
  Globals::PrintLevel();
  EXPECT_TRUE(Globals::ShowLevel);
  Globals::PrintLevel();
  EXPECT_FALSE(Globals::ShowLevel);
  Globals::SetUnlockAll(true);
  EXPECT_TRUE(Globals::UnlockAll);
  // The banner is dismissed only when ads are turned off: allowing them leaves the counter at 0,
  // forbidding them raises it to 1.
  Globals::AllowAds(true);
  EXPECT_EQ(dismissed, 0);
  Globals::AllowAds(false);
  EXPECT_FALSE(Globals::AdsAllowed);
  EXPECT_EQ(dismissed, 1);
  Globals::dismissBannerAd = nullptr;
  Globals::AllowAds(false);  // no ads facade yet: only the flag
  EXPECT_FALSE(Globals::AdsAllowed);
}

TEST_F(GlobalsTest, WithheldConsentReconfiguresAdsWithoutPersonalisation) {
  std::vector<bool> calls;
  Globals::reconfigureAds = [&](bool personalised) { calls.push_back(personalised); };
  Globals::instance()->OnRodoAccepted();
  EXPECT_TRUE(calls.empty());
  Globals::instance()->OnRodoConsentWithhold();
  // One call carrying false is expected; acceptance before it made no call at all.
  EXPECT_EQ(calls, std::vector<bool>{false});
}

TEST_F(GlobalsTest, HiddenInterfaceStaysHiddenInEveryGameRoomUntilAllowedAgain) {
  engine::Canvas* canvas = nullptr;
  engine_.RegisterScene(Scenes::GAME_ROOM, [&](engine::Scene& scene) {
    // Runs on each load of the room, so the captured pointer moves on to the new room's canvas and
    // the checks after the second load do not look at the old one.
    canvas = scene.CreateObject("UI_GameRoomUI")->AddComponent<engine::Canvas>();
  });
  engine_.RegisterScene(Scenes::MAIN_MENU, [](engine::Scene&) {});
  Globals::instance();
  engine_.LoadSceneImmediate(Scenes::GAME_ROOM);
  Frames(1);

  Globals::SetUIVisibility(false);
  EXPECT_TRUE(canvas->enabled());  // hidden after the frame's updates
  Frames(1);
  EXPECT_FALSE(canvas->enabled());

  engine_.LoadSceneImmediate(Scenes::GAME_ROOM);  // a fresh game room is hidden too
  EXPECT_TRUE(canvas->enabled());
  Frames(1);
  EXPECT_FALSE(canvas->enabled());

  Globals::SetUIVisibility(true);
  // Showing acts at once, while hiding waits for the frame to end. The two frames that follow
  // prove that no leftover hide request switches the canvas off again.
  EXPECT_TRUE(canvas->enabled());
  Frames(2);
  EXPECT_TRUE(canvas->enabled());
}

TEST_F(GlobalsTest, InterfaceSwitchOutsideTheGameRoomTouchesNothing) {
  engine::Canvas* canvas = nullptr;
  engine_.RegisterScene(Scenes::MAIN_MENU, [&](engine::Scene& scene) {
    // The object has the same name as the one in the game room, so only the active scene can
    // explain why it stays visible.
    canvas = scene.CreateObject("UI_GameRoomUI")->AddComponent<engine::Canvas>();
  });
  engine_.LoadSceneImmediate(Scenes::MAIN_MENU);
  Globals::instance();
  Globals::SetUIVisibility(false);
  Frames(2);
  EXPECT_TRUE(canvas->enabled());
}

}  // namespace
