#pragma once
// The ads facade's back-end over the ad mediation network (engine::AdNetwork()). It starts the
// network with the player's consent, asks for the consent panel where consent may apply, keeps
// one interstitial and one rewarded video loaded, creates the banner, turns the network's
// notifications into the facade's observer lists and reports each paid impression to the
// revenue service. The facade adds it to its own object, so it lives for the whole run.
#include <mutex>
#include <string>

#include "ads/ad_settings.h"
#include "ads/i_ads_controller.h"
#include "engine/object/component.h"
#include "engine/time/coroutine.h"

namespace engine {
class IAdNetwork;
struct AdInfo;
struct AdNetworkConfiguration;
}  // namespace engine

class AppLovinAdsController : public engine::Component, public IAdsController {
 public:
  AdSettings settings = AdSettings::FromEnvironment();
  bool isInitialized = false;

  Observable::Subject<>& OnRewarededAdWatched() override { return onRewarededAdWatched_; }
  Observable::Subject<>& OnRewardedAdClosed() override { return onRewardedAdClosed_; }
  Observable::Subject<>& OnRewardedAdStarted() override { return onRewardedAdStarted_; }
  Observable::Subject<>& OnInterstitialAdClosed() override { return onInterstitialAdClosed_; }
  Observable::Subject<>& OnBannerReloaded() override { return onBannerReloaded_; }

  bool InterstitialAdLoaded() const override;
  bool RewardedAdLoaded() const override;

  void Initialize() override;
  void Reconfigure(bool status) override;
  void ShowInterstitialAd() override;
  void ShowRewardedAd() override;
  void ShowBannerAd() override;
  void DissmisBannerAd() override;

  void OnDestroy() override;

 private:
  static engine::IAdNetwork& Network();
  void OnSdkInitialized(const engine::AdNetworkConfiguration& configuration);
  engine::Coroutine OpenConsentPanelOnceInMenu();
  void SetUpAds();
  void OnRODOAccepted();
  void Subscribe(bool on);

  void OnInterstitialHidden(const std::string& unit);
  void OnInterstitialLoadFailed(const std::string& unit, int errorCode);
  void OnInterstitialFailedToDisplay(const std::string& unit, int errorCode);
  void OnRewardedLoadFailed(const std::string& unit, int errorCode);
  void OnRewardedFailedToDisplay(const std::string& unit, int errorCode);
  void OnRewardedReceivedReward(const std::string& unit, const std::string& reward);
  void OnRewardedHidden(const std::string& unit);
  void OnBannerLoaded(const std::string& unit);
  void OnRevenuePaid(const std::string& unit, const engine::AdInfo& info);

  Observable::Subject<> onRewarededAdWatched_;
  Observable::Subject<> onRewardedAdClosed_;
  Observable::Subject<> onRewardedAdStarted_;
  Observable::Subject<> onInterstitialAdClosed_;
  Observable::Subject<> onBannerReloaded_;
  std::mutex initializationLock;
  std::string countryCode_;
  bool subscribed_ = false;
};
