/*
 * Fulfils the IAdsController interface with empty commands and fixed answers, so its user needs no
 * separate branch for running without adverts.
 */
#pragma once
// A back-end with no ad network: nothing ever loads, nothing is ever shown or reported back.
#include "ads/i_ads_controller.h"

class NullAdsController : public IAdsController {
 public:
  // A real subject is returned, so observers can subscribe as usual; the references last only as
  // long as this controller.
  Observable::Subject<>& OnRewarededAdWatched() override { return onRewarededAdWatched_; }
  Observable::Subject<>& OnRewardedAdClosed() override { return onRewardedAdClosed_; }
  Observable::Subject<>& OnRewardedAdStarted() override { return onRewardedAdStarted_; }
  Observable::Subject<>& OnInterstitialAdClosed() override { return onInterstitialAdClosed_; }
  Observable::Subject<>& OnBannerReloaded() override { return onBannerReloaded_; }

  // Callers should ask before showing and not wait after it: no closing notification follows a
  // show call here.
  bool InterstitialAdLoaded() const override { return false; }
  bool RewardedAdLoaded() const override { return false; }

  void Initialize() override {}
  void Reconfigure(bool /*status*/) override {}
  void ShowInterstitialAd() override {}
  void ShowRewardedAd() override {}
  void ShowBannerAd() override {}
  void DissmisBannerAd() override {}

 private:
  Observable::Subject<> onRewarededAdWatched_;
  Observable::Subject<> onRewardedAdClosed_;
  Observable::Subject<> onRewardedAdStarted_;
  Observable::Subject<> onInterstitialAdClosed_;
  Observable::Subject<> onBannerReloaded_;
};
