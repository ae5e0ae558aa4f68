/*
 * Lets a test decide whether an ad is loaded and counts what the game asked of the back-end. The
 * installer swaps the static factory in AdsController for one that builds the fake, so it has to
 * exist before the controller creates its back-end. Show and dismiss calls only raise counters; a
 * Subject fires only when the test fires it.
 */
#pragma once
// An ad back-end the test controls: what is loaded, and what the facade asked of it.
#include <memory>

#include "ads/ads_controller.h"
#include "ads/i_ads_controller.h"

namespace testing_support {

class FakeAdsBackEnd : public IAdsController {
 public:
  Observable::Subject<>& OnRewarededAdWatched() override { return watched; }
  Observable::Subject<>& OnRewardedAdClosed() override { return rewardedClosed; }
  Observable::Subject<>& OnRewardedAdStarted() override { return rewardedStarted; }
  Observable::Subject<>& OnInterstitialAdClosed() override { return interstitialClosed; }
  Observable::Subject<>& OnBannerReloaded() override { return bannerReloaded; }
  bool InterstitialAdLoaded() const override { return interstitialLoaded; }
  bool RewardedAdLoaded() const override { return rewardedLoaded; }
  void Initialize() override { ++initializeCalls; }
  void Reconfigure(bool status) override { reconfigured.push_back(status); }
  void ShowInterstitialAd() override { ++interstitialShows; }
  void ShowRewardedAd() override { ++rewardedShows; }
  void ShowBannerAd() override { ++bannerShows; }
  void DissmisBannerAd() override { ++bannerDismissals; }

  Observable::Subject<> watched, rewardedClosed, rewardedStarted, interstitialClosed, bannerReloaded;
  bool interstitialLoaded = false;
  bool rewardedLoaded = false;
  int initializeCalls = 0, interstitialShows = 0, rewardedShows = 0, bannerShows = 0, bannerDismissals = 0;
  std::vector<bool> reconfigured;
};

// Makes the facade's next back-end a fake and remembers it; puts the default back on exit.
class FakeAdsInstaller {
 public:
  FakeAdsInstaller() {
    AdsController::backEndFactory = [this] {
      auto fake = std::make_unique<FakeAdsBackEnd>();
      // Ownership leaves through the return value, so this pointer only observes: it is good for
      // as long as the controller keeps that back-end, and a later build overwrites it.
      last = fake.get();
      return std::unique_ptr<IAdsController>(std::move(fake));
    };
  }
  ~FakeAdsInstaller() { AdsController::backEndFactory = nullptr; }
  // The factory lambda holds this object's address and the destructor clears the factory, so a
  // copy going out of scope would uninstall the fake for the original.
  FakeAdsInstaller(const FakeAdsInstaller&) = delete;
  FakeAdsInstaller& operator=(const FakeAdsInstaller&) = delete;
  FakeAdsBackEnd* last = nullptr;
};

}  // namespace testing_support
