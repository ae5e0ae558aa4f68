// The local ad network on its own: fills by its rate and the run's seed, answers after its load
// time, and shows nothing without a presenter.
#include "engine/platform/local_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/locale.h"
#include "support/engine_fixture.h"

namespace {

using engine::AdFormat;
using engine::LocalAdNetwork;

// Which of `loads` interstitial loads filled, one after another, on a network of that seed.
std::string FillPattern(uint32_t seed, float fillRate, int loads) {
  // Building a new engine for the call keeps patterns independent: the draws of one run cannot
  // shift those of the next, so two calls differ only through their arguments.
  engine::EngineConfig config = testing_support::TestConfig();
  config.seed = seed;
  engine::Engine engine(config);
  LocalAdNetwork& network = engine.GetSystem<LocalAdNetwork>();
  engine::LocalAdNetworkSettings settings;
  settings.fillRate = fillRate;
  network.Configure(settings);
  network.InitializeSdk();
  // Start-up takes time, and a load asked for before the network runs gets no fill, which would
  // put a false '-' at the front of the pattern.
  engine.RunFor(0.3);
  std::string pattern;
  for (int i = 0; i < loads; ++i) {
    network.LoadInterstitial("unit");
    // The extra 0.05 s carries the clock past the load time, so a '-' means that the load was not
    // filled and not that it is still under way.
    engine.RunFor(settings.loadSeconds + 0.05);
    const bool filled = network.IsInterstitialReady("unit");
    pattern += filled ? 'F' : '-';
    if (filled) network.ShowInterstitial("unit");  // used up (no presenter: it fails to display)
    engine.RunFor(0.05);
  }
  return pattern;
}

// At a rate of 0.5, a run of 24 loads leaves room for both answers, so the pattern must hold at
// least one F and one dash. The outer rates leave nothing to chance: 1 fills six loads out of six,
// and 0 fills none.
TEST(LocalAdNetworkTest, FillsFollowTheRateAndRepeatWithTheSeed) {
  const std::string a = FillPattern(7, 0.5f, 24);
  EXPECT_EQ(a, FillPattern(7, 0.5f, 24)) << "same seed, same fills";
  EXPECT_NE(a, FillPattern(8, 0.5f, 24)) << "another seed, other fills";
  EXPECT_NE(a.find('F'), std::string::npos);
  EXPECT_NE(a.find('-'), std::string::npos);
  EXPECT_EQ(FillPattern(7, 1.0f, 6), "FFFFFF");
  EXPECT_EQ(FillPattern(7, 0.0f, 6), "------");
}

TEST(LocalAdNetworkTest, ALoadAnswersAfterItsDelayAndOnlyOnceTheNetworkRuns) {
  engine::Engine engine(testing_support::TestConfig());
  LocalAdNetwork& network = engine.GetSystem<LocalAdNetwork>();
  network.Configure({});
  std::vector<int> failures;
  // Subscribed before the first load, so the early failure is recorded whenever the network
  // reports it.
  network.OnRewardedAdLoadFailedEvent.Subscribe(engine::CallbackKey::Slot(&failures, 1),
                                                [&](const std::string&, int code) { failures.push_back(code); });
  network.LoadRewardedAd("early");  // before start-up: no fill
  network.InitializeSdk();
  engine.RunFor(1.1);
  EXPECT_FALSE(network.IsRewardedAdReady("early"));
  // Exactly one failure is expected, and the assertion also stops the test before failures[0]
  // would be read from an empty vector.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], engine::kAdErrorNoFill);
  network.LoadRewardedAd("late");
  // The two waits bracket the load time of the default settings: the ad is not ready after 0.9 s,
  // but is after 0.9 + 0.2 = 1.1 s.
  engine.RunFor(0.9);
  EXPECT_FALSE(network.IsRewardedAdReady("late")) << "still loading";
  engine.RunFor(0.2);
  EXPECT_TRUE(network.IsRewardedAdReady("late"));
}

TEST(LocalAdNetworkTest, WithoutAPresenterAShowFailsToDisplayAndUsesTheAdUp) {
  engine::Engine engine(testing_support::TestConfig());
  LocalAdNetwork& network = engine.GetSystem<LocalAdNetwork>();
  network.Configure({});
  int failed = 0, paid = 0;
  network.OnInterstitialAdFailedToDisplayEvent.Subscribe(engine::CallbackKey::Slot(&failed, 1),
                                                         [&](const std::string&, int) { ++failed; });
  network.OnInterstitialAdRevenuePaidEvent.Subscribe(engine::CallbackKey::Slot(&paid, 1),
                                                     [&](const std::string&, const engine::AdInfo&) { ++paid; });
  network.InitializeSdk();
  engine.RunFor(0.3);
  network.LoadInterstitial("unit");
  engine.RunFor(1.1);
  // The ad has to be ready first, or finding it gone after the show would prove nothing about its
  // being used up.
  ASSERT_TRUE(network.IsInterstitialReady("unit"));
  network.ShowInterstitial("unit");
  engine.RunFor(0.1);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(paid, 0) << "nothing was seen, nothing is paid";
  EXPECT_FALSE(network.IsInterstitialReady("unit"));
  EXPECT_FALSE(network.advertShowing());
}

// The region is the part after the underscore, up to a dot or an at sign: "sr_RS@latin" gives
// "RS". Letter case is kept, so "de_de.UTF-8" gives "de", and a locale without an underscore, such
// as "C.UTF-8", gives an empty string.
TEST(LocaleTest, TheRegionIsTheLocalesCountryPartAsWritten) {
  struct Case {
    const char* locale;
    const char* region;
  };
  for (const Case& c : {Case{"de_DE.UTF-8", "DE"}, Case{"de_de.UTF-8", "de"}, Case{"en_US", "US"},
                        Case{"sr_RS@latin", "RS"}, Case{"C.UTF-8", ""}, Case{"POSIX", ""}, Case{"", ""}}) {
    EXPECT_EQ(engine::Locale::RegionOf(c.locale), c.region) << c.locale;
  }
}

}  // namespace
