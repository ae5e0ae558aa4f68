// The ads of a real run: the facade over the network back-end and the local network, with the
// house adverts closed by their own close button.
#include <gtest/gtest.h>

#include "ads/ad_settings.h"
#include "ads/ads_controller.h"
#include "ads/applovin_ads_controller.h"
#include "ads/game_end_permissions.h"
#include "ads/house_advert.h"
#include "ads/rodo.h"
#include "ads_run_fixture.h"
#include "engine/core/trace.h"
#include "engine/platform/local_ad_network.h"

namespace {

using engine::AdFormat;
using testing_support::AdsRunTest;

// The advert's close button, top right of the 540x960 screen.
constexpr float kCloseX = 487, kCloseY = 902;

// Adds to the run fixture a way to start the game with ads loaded and a counter of rewards paid
// out.
class AdNetworkRunTest : public AdsRunTest {
 protected:
  // The game in its menu, the network started and one ad of each kind loaded.
  void Start() {
    Launch();
    // Later times in the tests count from here, so the pacing test has already used 2 of its 25
    // seconds when Start returns.
    Seconds(2.0);
  }
  HouseAdvert* Advert() const { return Find<HouseAdvert>(); }
  const AdSettings units_ = AdSettings::BuiltIn();
  int watched_ = 0;
  void CountWatched() {
    // Unsubscribing the same key first leaves a single subscription when a test calls this once
    // per case; otherwise one reward could count twice.
    AdsController::OnRewardedAdWatched.Unsubscribe(engine::CallbackKey::Slot(this, 1));
    AdsController::OnRewardedAdWatched.Subscribe(engine::CallbackKey::Slot(this, 1), [this] { ++watched_; });
  }
  // The event is static and outlives the test object, while the handler captures this, so the
  // subscription has to go with it.
  ~AdNetworkRunTest() override { AdsController::OnRewardedAdWatched.Unsubscribe(engine::CallbackKey::Slot(this, 1)); }
};

// Both cases launch on the same data folder, one after the other. Closing after 1.0 s falls short
// of the 3 s video, closing after 3.5 s is past its end.
TEST_F(AdNetworkRunTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    double closeAfter;  // seconds after the video started
    bool rewarded;
  };
  // Set before Start, because an environment setting counts for the next launch.
  SetEnv("TARVEK_ADS_REWARDED_SECONDS", "3");
  for (const Case c : {Case{1.0, false}, Case{3.5, true}}) {
    SCOPED_TRACE(c.closeAfter);
    Start();
    CountWatched();
    watched_ = 0;
    const std::string rewardedUnit = "\"adUnitIdentifier\":\"" + units_.rewardedAdUnitId + "\"";
    // The analytics files still hold the first case's lines when the second one runs, so these
    // counts serve as baselines and the checks below compare differences.
    const int started = CountEvents("appmetrica", "video_ads_started", "\"placement\":\"double_coins\"");
    const int watchedLines = CountEvents("appmetrica", "video_ads_watch", "\"placement\":\"double_coins\"");
    const int paid = CountEvents("firebase", "purchase", rewardedUnit);
    AdsController* ads = AdsController::instance();
    ASSERT_TRUE(ads->RewardedAdLoaded());
    ads->ShowRewardedAd("double_coins");
    ASSERT_NE(Advert(), nullptr);
    Tap(kCloseX, kCloseY, c.closeAfter);
    // The release comes 0.04 s after the press, so 0.3 s extra covers the tap and the closing: for
    // 1.0 the release is at 1.04 and the check at 1.3.
    Seconds(c.closeAfter + 0.3);
    EXPECT_EQ(Advert(), nullptr) << "a video may be closed at any time";
    EXPECT_EQ(watched_, c.rewarded ? 1 : 0);
    EXPECT_EQ(CountEvents("appmetrica", "video_ads_started", "\"placement\":\"double_coins\"") - started, 1);
    EXPECT_EQ(CountEvents("appmetrica", "video_ads_watch", "\"placement\":\"double_coins\"") - watchedLines,
              c.rewarded ? 1 : 0);
    EXPECT_EQ(ads->isBannerVisible, c.rewarded) << "the banner comes back after a reward only";
    // Either way the next video loads.
    Seconds(1.2);
    EXPECT_TRUE(ads->RewardedAdLoaded());
    // The impression is paid once, and reported with the device's country.
    EXPECT_EQ(CountEvents("firebase", "purchase", rewardedUnit) - paid, 1);
    // Equal counts mean that no purchase line lacks the US location, which matches the en_US
    // language set by the fixture.
    EXPECT_EQ(CountEvents("firebase", "purchase", "\"location\":\"US\""), CountEvents("firebase", "purchase"));
  }
}

TEST_F(AdNetworkRunTest, InterstitialsArePacedAndTheBannerFollowsTheFirstOne) {
  Start();
  AdsController* ads = AdsController::instance();
  ASSERT_TRUE(ads->InterstitialAdLoaded());
  EXPECT_FALSE(GameEndPermissions::RequestAd().AdDisplayed) << "not within the first 25 s";
  EXPECT_EQ(Advert(), nullptr);
  // With the 2 s from Start this makes 25.5 s, just past the pacing delay.
  Seconds(23.5);
  ASSERT_TRUE(GameEndPermissions::RequestAd().AdDisplayed);
  ASSERT_NE(Advert(), nullptr);
  EXPECT_EQ(CountEvents("appmetrica", "video_ads_available", "\"result\":\"success\""), 1);
  EXPECT_EQ(CountEvents("appmetrica", "video_ads_started", "\"ad_type\":\"interstitial\""), 1);

  // The close button shows only once the countdown is over.
  Play(R"([{"t": 2.0, "press": [487, 902], "screen": true}, {"t": 2.04, "release": [487, 902], "screen": true},
           {"t": 5.2, "press": [487, 902], "screen": true}, {"t": 5.24, "release": [487, 902], "screen": true}])");
  // The first tap ended at 2.04, so an advert still open at 2.2 shows that the tap closed nothing.
  Seconds(2.2);
  EXPECT_NE(Advert(), nullptr);
  // Now 5.5 s after the show, past the second release at 5.24.
  Seconds(3.3);
  EXPECT_EQ(Advert(), nullptr);
  EXPECT_EQ(CountEvents("appmetrica", "video_ads_watch", "\"placement\":\"level_finish\""), 1);
  EXPECT_TRUE(Network().bannerVisible());
  EXPECT_GT(Network().BannerHeightPixels(), 40.0f);
  EXPECT_EQ(Network().loadRequests(AdFormat::Interstitial), 2) << "the next one is loading";
  // Only about 5.5 s have passed since the show, far less than the 25 s needed.
  EXPECT_FALSE(GameEndPermissions::RequestAd().AdDisplayed) << "the timer started again at the show";
  EXPECT_EQ(CountEvents("firebase", "purchase", "\"adUnitIdentifier\":\"" + units_.interstitialAdUnitId + "\""), 1);
}

TEST_F(AdNetworkRunTest, UnfilledAdsAreRetriedAndReportedUnavailable) {
  SetEnv("TARVEK_ADS_FILL_RATE", "0");
  // The capture has to exist before Start, since the first failures come while the game is
  // starting.
  engine::Trace::Capture trace;
  Start();
  Seconds(2.0);
  AdsController* ads = AdsController::instance();
  EXPECT_FALSE(ads->InterstitialAdLoaded());
  EXPECT_FALSE(ads->RewardedAdLoaded());
  // A lower bound, because the number of retries depends on how many fit into the 4 s run so far.
  EXPECT_GE(Network().loadRequests(AdFormat::Interstitial), 3) << "each failure loads again at once";
  EXPECT_GE(trace.Count("Interstitial Ad failed to load, error code: 204"), 2);
  EXPECT_GE(trace.Count("Reward Ad failed to display, error code: 204"), 2);
  ads->ShowRewardedAd("skip_level");
  EXPECT_EQ(CountEvents("appmetrica", "video_ads_available", "\"result\":\"not_avaible\""), 1);
  EXPECT_EQ(Advert(), nullptr);
}

TEST_F(AdNetworkRunTest, AnAdThatFailsToDisplayIsReplacedByANewLoad) {
  // Loading still succeeds at this setting; only showing the ad fails, which is why the loaded
  // check below has to pass first.
  SetEnv("TARVEK_ADS_DISPLAY_FAILURE_RATE", "1");
  engine::Trace::Capture trace;
  Start();
  AdsController* ads = AdsController::instance();
  ASSERT_TRUE(ads->InterstitialAdLoaded());
  ads->ShowInterstitialAd();
  Seconds(0.1);
  EXPECT_EQ(Advert(), nullptr);
  EXPECT_EQ(trace.Count("Interstitial Ad failed to display, error code: -4205"), 1);
  // Leaves time for the replacement load to finish.
  Seconds(1.1);
  EXPECT_TRUE(ads->InterstitialAdLoaded());
  EXPECT_EQ(CountEvents("firebase", "purchase"), 0) << "nothing shown, nothing paid";
}

}  // namespace

namespace {

TEST_F(AdNetworkRunTest, ASecondStartLoadsNothingAgainButListensForConsentOnceMore) {
  Start();
  IAdsController* backEnd = AdsController::instance()->backEnd();
  // The fixture turns on useAdNetwork, and this confirms that the facade then sits on the network
  // back-end and not on the null one.
  ASSERT_NE(dynamic_cast<AppLovinAdsController*>(backEnd), nullptr);
  const int handlers = RODO::OnRODOAccepted.Count();
  backEnd->Initialize();
  // Gives a repeated load time to show up in the request counts, which stay at the single request
  // made by the launch.
  Seconds(1.5);
  EXPECT_EQ(Network().loadRequests(AdFormat::Interstitial), 1);
  EXPECT_EQ(Network().loadRequests(AdFormat::Rewarded), 1);
  // Compared with the count taken before the second call, because other handlers may already
  // listen.
  EXPECT_EQ(RODO::OnRODOAccepted.Count(), handlers + 1);
}

}  // namespace
