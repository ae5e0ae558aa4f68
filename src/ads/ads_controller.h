#pragma once
// The one ads facade of the run. Game code asks it for interstitials, rewarded videos and the
// banner; it paces them, reports every step to analytics, waits for the network when asked
// offline, and turns the back-end's notifications into the static events below.
//
//   AdsController::OnRewardedAdWatched.Subscribe(this, &UI_WinPanel::OnCoinsDoubled);
//   AdsController::instance()->ShowRewardedAd("double_coins");
//
// Nothing is requested while Globals::AdsAllowed is false.
#include <functional>
#include <memory>
#include <string>

#include "ads/i_ads_controller.h"
#include "ads/timer.h"
#include "core/singleton.h"
#include "engine/core/event.h"
#include "engine/time/coroutine.h"

class AdsController : public Singleton<AdsController> {
 public:
  static engine::Event<> OnInterstitialAdOpen;
  static engine::Event<> OnInterstitialAdClosed;
  static engine::Event<> OnRewardedAdStarted;
  static engine::Event<> OnRewardedAdWatched;
  static engine::Event<> OnRewardedAdClosed;
  static engine::Event<> OnBannerReloaded;  // never raised

  // The real game's back-end: the ad network's (AppLovinAdsController, added to this object).
  // Off, the facade runs on NullAdsController, as tests do unless they ask for the network.
  static inline bool useAdNetwork = false;
  // A test's own back-end, made when the facade comes up; it wins over the two above.
  static inline std::function<std::unique_ptr<IAdsController>()> backEndFactory;

  std::string lastRewardedAdContext;
  bool isBannerVisible = false;
  Timer adTimer{25.0f};

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowInterstitialAd();
  // requestContext: "skip_level", "double_coins" or "chest_open"; it travels into analytics.
  void ShowRewardedAd(const std::string& requestContext);
  void ShowBannerAd();
  void DissmisBannerAd();
  void Reconfigure(bool state);

  bool InterstitialAdLoaded() const;
  bool RewardedAdLoaded() const;
  bool IsAdTimerReady() const { return adTimer.IsReady(); }

  IAdsController* backEnd() const { return adsController; }
  bool IsInterstitialReportPending() const { return _sendInterEventCor != 0; }
  bool IsRewardedReportPending() const { return _sendRewardedEventCor != 0; }

 private:
  void OnBackEndInterstitialClosed();
  void OnBackEndRewardedWatched();
  void OnBackEndRewardedClosed();
  void OnBackEndRewardedStarted();
  void OnBackEndBannerReloaded() {}

  // Report an unfilled request once the network is back.
  engine::Coroutine SendInterstitialNotAvailableWhenOnline();
  engine::Coroutine SendRewardedNotAvailableWhenOnline(std::string requestContext);

  // The back-end: ownedBackEnd_, or the network back-end component on this object, which lives
  // exactly as long as the facade.
  IAdsController* adsController = nullptr;
  std::unique_ptr<IAdsController> ownedBackEnd_;
  engine::CoroutineId _sendInterEventCor = 0;
  engine::CoroutineId _sendRewardedEventCor = 0;
};
