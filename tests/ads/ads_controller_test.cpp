/*
 * Tests the ads facade without a real network, using either the null back-end, which has nothing
 * loaded, or a fake whose loaded flags and events the test controls. Requests go down through the
 * facade to the back-end, and events raised on the fake come back up as static events, banner
 * changes and analytics lines. The facade is created by the first AdsController::instance() call
 * of a run, so a fake installer, log capture or changed delay must be in place before it.
 * Simulated frames and seconds drive the network waits and the pacing timer.
 */
#include "ads/ads_controller.h"

#include <string>
#include <vector>

#include "analytics/analytics_file_lines.h"
#include "analytics/analytics_services.h"
#include "analytics/network_status.h"
#include "core/globals.h"
#include "fake_ads_back_end.h"
#include "support/game_fixture.h"

using testing_support::AnalyticsLines;
using testing_support::FakeAdsBackEnd;
using testing_support::FakeAdsInstaller;
using testing_support::GameTest;

namespace {

// "event placement result connection" of every ads line the analytics service received.
std::vector<std::string> AdReports() {
  // Flattens each line to one string, such as "video_ads_started interstitial level_finish start
  // online", so a test can compare content and order at once. It takes no baseline, so a test sees
  // everything reported since its log began.
  std::vector<std::string> out;
  for (auto& l : AnalyticsLines(AnalyticsServices::AppMetrica())) {
    const auto& p = l["params"];
    out.push_back(l["event"].get<std::string>() + " " + p["ad_type"].get<std::string>() + " " +
                  p["placement"].get<std::string>() + " " + p["result"].get<std::string>() + " " +
                  (p["connection"].get<bool>() ? "online" : "offline"));
  }
  return out;
}

// Counts raises of the facade's static events.
struct EventCounter {
  explicit EventCounter(engine::Event<>& e) : event(e) {
    // The key is built from this counter's address, so several counters can run side by side. Only
    // raises after this point count.
    event.Subscribe(engine::CallbackKey::Slot(this, 0), [this] { ++count; });
  }
  // The static event outlives the counter, and its handler would otherwise write to a dead object.
  ~EventCounter() { event.Unsubscribe(engine::CallbackKey::Slot(this, 0)); }
  engine::Event<>& event;
  int count = 0;
};

// Runs with the null back-end unless a test installs a fake. Reachability and the ads permission
// are static, so they are reset both before and after each test; otherwise a test that goes
// offline would change the next one.
class NullAdsTest : public GameTest {
 protected:
  NullAdsTest() {
    NetworkStatus::SetReachable(true);
    Globals::AdsAllowed = true;
  }
  ~NullAdsTest() override {
    NetworkStatus::SetReachable(true);
    Globals::AdsAllowed = true;
  }
  void Seconds(double s) { engine_->RunFor(s); }
};

TEST_F(NullAdsTest, NothingLoadsSoEveryRequestIsReportedUnavailable) {
  // Has to come before instance(), since the line with the controller type is logged at creation.
  engine::LogCapture logs;
  AdsController* ads = AdsController::instance();
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(logs.Contains("Quorvex: Initializing Ads Controller Of Type: NullAdsController"));
  EXPECT_EQ(ads->gameObject()->scene(), &engine_->persistentScene());
  EXPECT_FALSE(ads->InterstitialAdLoaded());
  EXPECT_FALSE(ads->RewardedAdLoaded());

  EventCounter opened(AdsController::OnInterstitialAdOpen);
  ads->ShowInterstitialAd();
  ads->ShowRewardedAd("skip_level");
  ads->ShowRewardedAd("chest_open");
  EXPECT_EQ(opened.count, 0);
  // The context is stored even when no video can be shown, so the latest request wins.
  EXPECT_EQ(ads->lastRewardedAdContext, "chest_open");
  const std::vector<std::string> expected = {"video_ads_available interstitial level_finish not_avaible online",
                                             "video_ads_available rewarded skip_level not_avaible online",
                                             "video_ads_available rewarded chest_open not_avaible online"};
  EXPECT_EQ(AdReports(), expected);
}

// An offline request sends no report at once but starts a wait, one for each kind of ad. When the
// network is back, each wait sends a single line.
TEST_F(NullAdsTest, OfflineRequestsWaitForTheNetworkAndReportOncePerKind) {
  AdsController* ads = AdsController::instance();
  NetworkStatus::SetReachable(false);
  ads->ShowInterstitialAd();
  // The interstitial wait is already pending, so this second request adds no second line.
  ads->ShowInterstitialAd();
  ads->ShowRewardedAd("double_coins");
  ads->ShowRewardedAd("skip_level");  // a wait is pending: this one adds nothing
  Frames(10);
  EXPECT_TRUE(AdReports().empty());
  EXPECT_TRUE(ads->IsInterstitialReportPending());
  EXPECT_TRUE(ads->IsRewardedReportPending());
  int sendsBefore = AnalyticsServices::AppMetrica().sendCount();

  NetworkStatus::SetReachable(true);
  Frames(2);
  // The first placement, double_coins, is the one reported, not the later skip_level. The lines
  // say online because the connection is read when the report goes out, not when the ad was
  // requested.
  const std::vector<std::string> expected = {"video_ads_available interstitial level_finish not_avaible online",
                                             "video_ads_available rewarded double_coins not_avaible online"};
  EXPECT_EQ(AdReports(), expected);
  EXPECT_EQ(AnalyticsServices::AppMetrica().sendCount() - sendsBefore, 2);
  EXPECT_FALSE(ads->IsInterstitialReportPending());
  EXPECT_FALSE(ads->IsRewardedReportPending());

  // Once the wait has ended, a new offline request waits again.
  NetworkStatus::SetReachable(false);
  ads->ShowInterstitialAd();
  EXPECT_TRUE(ads->IsInterstitialReportPending());
}

TEST_F(NullAdsTest, WithAdsNotAllowedNothingIsRequestedOrReported) {
  // Declared before instance() so that the facade is built on the fake; install.last is read only
  // after that call, when the back-end exists.
  FakeAdsInstaller install;
  AdsController* ads = AdsController::instance();
  FakeAdsBackEnd* fake = install.last;
  // With both ads loaded, the permission flag alone can be what stops the requests below.
  fake->interstitialLoaded = fake->rewardedLoaded = true;
  Globals::AdsAllowed = false;
  ads->ShowInterstitialAd();
  ads->ShowRewardedAd("double_coins");
  ads->ShowBannerAd();
  // Being offline normally starts a report wait, so this checks that the permission is tested
  // before the wait begins.
  NetworkStatus::SetReachable(false);
  ads->ShowInterstitialAd();
  Frames(3);
  EXPECT_EQ(fake->interstitialShows + fake->rewardedShows + fake->bannerShows, 0);
  EXPECT_EQ(ads->lastRewardedAdContext, "");
  EXPECT_FALSE(ads->IsInterstitialReportPending());
  EXPECT_TRUE(AdReports().empty());
}

// The same game with a fake back-end that has both kinds of ad loaded. The installer is a member,
// so it is constructed before the constructor body asks for the facade.
class LoadedAdsTest : public NullAdsTest {
 protected:
  LoadedAdsTest() {
    ads = AdsController::instance();
    fake = install.last;
    fake->interstitialLoaded = fake->rewardedLoaded = true;
  }
  FakeAdsInstaller install;
  AdsController* ads = nullptr;
  FakeAdsBackEnd* fake = nullptr;
};

TEST_F(LoadedAdsTest, TheBackEndIsStartedOnceAtCreation) { EXPECT_EQ(fake->initializeCalls, 1); }

TEST_F(LoadedAdsTest, ARewardedVideoReportsItsPlacementThroughToTheReward) {
  ads->ShowBannerAd();
  // A frame is 0.02 s, so 100 frames make 2 s.
  Frames(100);  // 2 s into the game
  ads->ShowRewardedAd("double_coins");
  EXPECT_EQ(fake->rewardedShows, 1);
  EXPECT_FALSE(ads->isBannerVisible);
  EXPECT_EQ(fake->bannerDismissals, 1);
  // Showing the video stamps the pacing timer with the current game time, here about 2 s.
  EXPECT_NEAR(ads->adTimer.time, 2.0f, 0.05f);

  EventCounter watched(AdsController::OnRewardedAdWatched);
  EventCounter started(AdsController::OnRewardedAdStarted);
  // The fake raises nothing by itself; these two calls play the part of the network reporting a
  // start and a full view.
  fake->rewardedStarted.Rise();
  fake->watched.Rise();
  EXPECT_EQ(started.count, 1);
  EXPECT_EQ(watched.count, 1);
  EXPECT_TRUE(ads->isBannerVisible);
  // One show from the request at the top and one after the reward, since starting the video hid
  // the banner.
  EXPECT_EQ(fake->bannerShows, 2);
  const std::vector<std::string> expected = {"video_ads_available rewarded double_coins success online",
                                             "video_ads_started rewarded double_coins start online",
                                             "video_ads_watch rewarded double_coins watched online"};
  EXPECT_EQ(AdReports(), expected);
}

TEST_F(LoadedAdsTest, AnInterstitialOpensHidesTheBannerAndBringsItBackWhenClosed) {
  EventCounter opened(AdsController::OnInterstitialAdOpen);
  EventCounter closed(AdsController::OnInterstitialAdClosed);
  ads->ShowInterstitialAd();
  EXPECT_EQ(opened.count, 1);
  EXPECT_EQ(fake->interstitialShows, 1);
  // The back-end is told to hide the banner even though none was visible.
  EXPECT_EQ(fake->bannerDismissals, 1);
  EXPECT_FALSE(ads->isBannerVisible);  // never shown at start

  fake->interstitialClosed.Rise();
  EXPECT_EQ(closed.count, 1);
  // Closing shows the banner although it was not visible before the ad, so this is a show and not
  // a return to the earlier state.
  EXPECT_TRUE(ads->isBannerVisible);
  const std::vector<std::string> expected = {"video_ads_available interstitial level_finish success online",
                                             "video_ads_started interstitial level_finish start online",
                                             "video_ads_watch interstitial level_finish watched online"};
  EXPECT_EQ(AdReports(), expected);
}

TEST_F(LoadedAdsTest, AClosedRewardedVideoReportsWithTheLastContext) {
  ads->ShowRewardedAd("skip_level");
  EventCounter closed(AdsController::OnRewardedAdClosed);
  // The close event carries no placement, so the report uses the context kept from the show
  // request.
  fake->rewardedClosed.Rise();
  EXPECT_EQ(closed.count, 1);
  EXPECT_EQ(AdReports().back(), "video_ads_watch rewarded skip_level watched online");
}

TEST_F(LoadedAdsTest, TheBannerIsAskedForOnceWhileVisible) {
  ads->ShowBannerAd();
  ads->ShowBannerAd();
  // The second call stops at the facade, because the banner already counts as visible.
  EXPECT_EQ(fake->bannerShows, 1);
  ads->DissmisBannerAd();
  ads->DissmisBannerAd();  // hiding always reaches the back-end
  EXPECT_EQ(fake->bannerDismissals, 2);
  // Hiding cleared the visible flag, so this request reaches the back-end again.
  ads->ShowBannerAd();
  EXPECT_EQ(fake->bannerShows, 2);
}

TEST_F(LoadedAdsTest, GlobalsHooksReachTheBackEnd) {
  ads->ShowBannerAd();
  Globals::AllowAds(false);
  EXPECT_EQ(fake->bannerDismissals, 1);
  EXPECT_FALSE(ads->isBannerVisible);
  Globals::instance()->OnRodoConsentWithhold();
  // An assertion that ends the test on failure, because the next line reads element 0.
  ASSERT_EQ(fake->reconfigured.size(), 1u);
  EXPECT_FALSE(fake->reconfigured[0]);
}

TEST_F(LoadedAdsTest, PacingTimerIsReadyOnlyAfterTheDelaySinceStartAndSinceEachAd) {
  // 25 s by default.
  Seconds(24.9);
  EXPECT_FALSE(ads->IsAdTimerReady());
  Seconds(0.2);
  EXPECT_TRUE(ads->IsAdTimerReady());

  ads->ShowInterstitialAd();
  EXPECT_FALSE(ads->IsAdTimerReady());
  // The delay counts from the show, not from the start: 24.9 s is too early and 25.1 s is enough.
  Seconds(24.9);
  EXPECT_FALSE(ads->IsAdTimerReady());
  Seconds(0.2);
  EXPECT_TRUE(ads->IsAdTimerReady());

  // The timer was ready just before this call, so being unready 10 s later comes from the video
  // alone.
  ads->ShowRewardedAd("chest_open");  // a rewarded video paces interstitials too
  Seconds(10);
  EXPECT_FALSE(ads->IsAdTimerReady());
}

TEST_F(LoadedAdsTest, TheTimerDelayComesFromGlobals) {
  // The fixture's constructor already created a facade with the default delay. Restarting allows
  // the new delay to be set before the next one is created; ads and fake belong to the earlier
  // run, so only fresh is used below.
  Restart();
  Globals::instance()->AdDelay = 5.0f;
  AdsController* fresh = AdsController::instance();
  EXPECT_FLOAT_EQ(fresh->adTimer.delay, 5.0f);
  Seconds(5.1);
  // Started after the wait so that it counts the log line of the single readiness check below.
  engine::LogCapture logs;
  EXPECT_TRUE(fresh->IsAdTimerReady());
  EXPECT_EQ(logs.Count("Since LastAd: "), 1);
}

}  // namespace
