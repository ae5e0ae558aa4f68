#pragma once
// What the ads facade needs of an ad network back-end. Notifications come back on the main loop
// through the observer lists.
#include "core/observable.h"

class IAdsController {
 public:
  virtual ~IAdsController() = default;

  virtual Observable::Subject<>& OnRewarededAdWatched() = 0;
  virtual Observable::Subject<>& OnRewardedAdClosed() = 0;
  virtual Observable::Subject<>& OnRewardedAdStarted() = 0;
  virtual Observable::Subject<>& OnInterstitialAdClosed() = 0;
  virtual Observable::Subject<>& OnBannerReloaded() = 0;

  virtual bool InterstitialAdLoaded() const = 0;
  virtual bool RewardedAdLoaded() const = 0;

  virtual void Initialize() = 0;
  // The player's consent to personalised ads.
  virtual void Reconfigure(bool status) = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void ShowRewardedAd() = 0;
  virtual void ShowBannerAd() = 0;
  virtual void DissmisBannerAd() = 0;
};
