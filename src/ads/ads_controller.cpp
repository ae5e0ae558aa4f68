/*
 * Stands between game code and one ad back-end picked in Awake. A show request passes the
 * AdsAllowed gate, then goes one of three ways: an ad is loaded and shown, none is loaded while
 * online and that is reported at once, or the device is offline and a coroutine reports it later.
 * Back-end notifications come back through the OnBackEnd handlers, which raise the static events,
 * report to analytics and bring the banner back. The banner is taken down before a full-screen ad
 * and isBannerVisible tracks its state.
 */
#include "ads/ads_controller.h"

#include "ads/applovin_ads_controller.h"
#include "ads/null_ads_controller.h"
#include "analytics/yandex_analytics_controller.h"
#include "core/globals.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"

engine::Event<> AdsController::OnInterstitialAdOpen{"OnInterstitialAdOpen"};
engine::Event<> AdsController::OnInterstitialAdClosed{"OnInterstitialAdClosed"};
engine::Event<> AdsController::OnRewardedAdStarted{"OnRewardedAdStarted"};
engine::Event<> AdsController::OnRewardedAdWatched{"OnRewardedAdWatched"};
engine::Event<> AdsController::OnRewardedAdClosed{"OnRewardedAdClosed"};
engine::Event<> AdsController::OnBannerReloaded{"OnBannerReloaded"};

namespace {
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";
constexpr const char* kLevelFinish = "level_finish";
constexpr const char* kSuccess = "success";
constexpr const char* kNotAvailable = "not_avaible";
constexpr const char* kStart = "start";
constexpr const char* kWatched = "watched";
}  // namespace

void AdsController::Awake() {
  engine::Engine::Current().DontDestroyOnLoad(gameObject());

  Globals* globals = Globals::instance();
  // Without a Globals instance the delay falls back to 25, the same value the field starts with.
  adTimer = Timer(globals ? globals->AdDelay : 25.0f);

  // A test's factory comes first, then the network component. If neither yields a back-end, for
  // instance because the factory returned null, the null controller steps in, so adsController is
  // set for the rest of Awake.
  if (backEndFactory)
    ownedBackEnd_ = backEndFactory();
  else if (useAdNetwork)
    adsController = gameObject()->AddComponent<AppLovinAdsController>();
  if (!adsController && !ownedBackEnd_) ownedBackEnd_ = std::make_unique<NullAdsController>();
  // adsController is a plain view of the owned back-end; the network component is not owned
  // through the unique_ptr because it belongs to the game object.
  if (ownedBackEnd_) adsController = ownedBackEnd_.get();

  // Observers are registered before Initialize runs, so a notification sent during start-up finds
  // them in place.
  adsController->OnRewardedAdClosed().Register(this, &AdsController::OnBackEndRewardedClosed);
  adsController->OnRewardedAdStarted().Register(this, &AdsController::OnBackEndRewardedStarted);
  adsController->OnRewarededAdWatched().Register(this, &AdsController::OnBackEndRewardedWatched);
  adsController->OnInterstitialAdClosed().Register(this, &AdsController::OnBackEndInterstitialClosed);
  adsController->OnBannerReloaded().Register(this, &AdsController::OnBackEndBannerReloaded);

  // The console's "allow_ads false" and the consent flow reach the facade through these.
  Globals::dismissBannerAd = [this] { DissmisBannerAd(); };
  // Both hooks capture this, which is why OnDestroy has to clear them.
  Globals::reconfigureAds = [this](bool personalised) { Reconfigure(personalised); };

  // typeid on a reference to a polymorphic object gives its dynamic type, so the log names the
  // chosen back-end and not the interface.
  IAdsController& backEndRef = *adsController;
  engine::Log::Info("Quorvex: Initializing Ads Controller Of Type: " + singleton_support::TypeName(typeid(backEndRef)));
  adsController->Initialize();
}

// Waits end with the component; a later request may start a new one.
void AdsController::OnDisable() {
  // Zero means no report is pending. Leaving an old id here would block later offline requests,
  // since they start a wait only when the id is zero.
  _sendInterEventCor = 0;
  _sendRewardedEventCor = 0;
}

void AdsController::OnDestroy() {
  // The hooks hold a raw pointer to this component and would dangle if they outlived it.
  Globals::dismissBannerAd = nullptr;
  Globals::reconfigureAds = nullptr;
}

bool AdsController::InterstitialAdLoaded() const { return adsController && adsController->InterstitialAdLoaded(); }

bool AdsController::RewardedAdLoaded() const { return adsController && adsController->RewardedAdLoaded(); }

void AdsController::ShowInterstitialAd() {
  if (!Globals::AdsAllowed || !adsController) return;
  if (InterstitialAdLoaded()) {
    // The banner makes room for the full-screen ad and returns in OnBackEndInterstitialClosed.
    DissmisBannerAd();
    OnInterstitialAdOpen.Raise();
    YandexAnalyticsController::AdsAvailable(kInterstitial, kLevelFinish, kSuccess);
    YandexAnalyticsController::AdsStarted(kInterstitial, kLevelFinish, kStart);
    adTimer.Update();
    adsController->ShowInterstitialAd();
  } else if (YandexAnalyticsController::NetworkReachable()) {
    YandexAnalyticsController::AdsAvailable(kInterstitial, kLevelFinish, kNotAvailable);
  } else if (_sendInterEventCor == 0) {
    // Several offline requests share one wait: while the id is nonzero, further ones add no
    // report.
    _sendInterEventCor = StartCoroutine(SendInterstitialNotAvailableWhenOnline());
  }
}

void AdsController::ShowRewardedAd(const std::string& requestContext) {
  if (!Globals::AdsAllowed || !adsController) return;
  // Back-end notifications carry no context, so it is kept here for the report made when the video
  // has been watched.
  lastRewardedAdContext = requestContext;
  if (RewardedAdLoaded()) {
    YandexAnalyticsController::AdsAvailable(kRewarded, requestContext, kSuccess);
    YandexAnalyticsController::AdsStarted(kRewarded, requestContext, kStart);
    DissmisBannerAd();
    adTimer.Update();
    adsController->ShowRewardedAd();
  } else if (YandexAnalyticsController::NetworkReachable()) {
    YandexAnalyticsController::AdsAvailable(kRewarded, requestContext, kNotAvailable);
  } else if (_sendRewardedEventCor == 0) {
    // The first offline request decides the reported context. If "skip_level" is asked for and
    // then "double_coins" while still offline, a single report goes out, for "skip_level".
    _sendRewardedEventCor = StartCoroutine(SendRewardedNotAvailableWhenOnline(requestContext));
  }
}

engine::Coroutine AdsController::SendInterstitialNotAvailableWhenOnline() {
  co_await engine::WaitUntil{[] { return YandexAnalyticsController::NetworkReachable(); }};
  YandexAnalyticsController::AdsAvailable(kInterstitial, kLevelFinish, kNotAvailable);
  YandexAnalyticsController::ForceSend();
  // Cleared last, so the next offline request can start a new wait.
  _sendInterEventCor = 0;
}

// The context is taken by value because the coroutine outlives the call that started it; a
// reference could dangle across the wait.
engine::Coroutine AdsController::SendRewardedNotAvailableWhenOnline(std::string requestContext) {
  co_await engine::WaitUntil{[] { return YandexAnalyticsController::NetworkReachable(); }};
  YandexAnalyticsController::AdsAvailable(kRewarded, requestContext, kNotAvailable);
  YandexAnalyticsController::ForceSend();
  _sendRewardedEventCor = 0;
}

void AdsController::ShowBannerAd() {
  // An already visible banner is not requested again, so several handlers may call this in a row.
  if (!Globals::AdsAllowed || isBannerVisible || !adsController) return;
  adsController->ShowBannerAd();
  isBannerVisible = true;
}

void AdsController::DissmisBannerAd() {
  // Not gated by AdsAllowed, so a banner can still be taken down after ads have been switched off.
  if (adsController) adsController->DissmisBannerAd();
  isBannerVisible = false;
}

void AdsController::Reconfigure(bool state) {
  if (adsController) adsController->Reconfigure(state);
}

void AdsController::OnBackEndInterstitialClosed() {
  // Game subscribers are told before analytics, and the banner comes back last.
  OnInterstitialAdClosed.Raise();
  YandexAnalyticsController::AdsWatched(kInterstitial, kLevelFinish, kWatched);
  ShowBannerAd();
}

void AdsController::OnBackEndRewardedWatched() {
  OnRewardedAdWatched.Raise();
  // Uses the context stored by the latest ShowRewardedAd call.
  YandexAnalyticsController::AdsWatched(kRewarded, lastRewardedAdContext, kWatched);
  ShowBannerAd();
}

void AdsController::OnBackEndRewardedClosed() {
  OnRewardedAdClosed.Raise();
  YandexAnalyticsController::AdsWatched(kRewarded, lastRewardedAdContext, kWatched);
  ShowBannerAd();
}

void AdsController::OnBackEndRewardedStarted() { OnRewardedAdStarted.Raise(); }
