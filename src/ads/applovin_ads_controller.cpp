/*
 * Drives the mediation network on behalf of the ads facade. Initialize subscribes and starts the
 * SDK; its answer arrives in OnSdkInitialized, which settles consent and then calls SetUpAds to
 * hook the events, create the banner and request the first ads. From then on the handlers keep the
 * cycle going: a hidden, failed or rewarded ad leads to a new load, and the facade is told through
 * the subjects. OnDestroy undoes the subscriptions, since the network and the consent event can
 * outlast this component.
 */
#include "ads/applovin_ads_controller.h"

#include "ads/rodo.h"
#include "analytics/firebase_controller.h"
#include "core/game_scenes.h"
#include "core/scenes.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/platform/ad_network.h"
#include "engine/platform/local_ad_network.h"
#include "save/user_preferences.h"

namespace {
constexpr const char* kRevenueCurrency = "USD";
// Together with this, the number forms the key of the start-up callback. A lambda has no method
// pointer to be identified by, so the key is what lets it be unsubscribed.
constexpr uint64_t kStartUpSlot = 1;
}  // namespace

// Fetched anew on each use; no reference to the network is stored in the component.
engine::IAdNetwork& AppLovinAdsController::Network() { return engine::AdNetwork(); }

bool AppLovinAdsController::InterstitialAdLoaded() const {
  return Network().IsInterstitialReady(settings.interstitialAdUnitId);
}

bool AppLovinAdsController::RewardedAdLoaded() const { return Network().IsRewardedAdReady(settings.rewardedAdUnitId); }

void AppLovinAdsController::Initialize() {
  engine::IAdNetwork& network = Network();
  if (!network.IsInitialized()) {
    // One start-up continuation however often this is called before the network is up: a
    // second one would ask for a second consent panel.
    network.OnSdkInitializedEvent.Unsubscribe(engine::CallbackKey::Slot(this, kStartUpSlot));
    network.OnSdkInitializedEvent.Subscribe(
        engine::CallbackKey::Slot(this, kStartUpSlot),
        [this](const engine::AdNetworkConfiguration& configuration) { OnSdkInitialized(configuration); });
    // The key and the subscription both precede InitializeSdk, so an answer given during that call
    // is not missed.
    network.SetSdkKey(settings.sdkKey);
    network.InitializeSdk();
  }
  // Stands outside the check above, so every Initialize call subscribes, even when the network is
  // already up.
  RODO::OnRODOAccepted.Subscribe(this, &AppLovinAdsController::OnRODOAccepted);
}

void AppLovinAdsController::OnSdkInitialized(const engine::AdNetworkConfiguration& configuration) {
  engine::IAdNetwork& network = Network();
  // Kept for the revenue reports, whose event data is not asked for a country.
  countryCode_ = configuration.countryCode;
  UserPreferences* prefs = UserPreferences::instance();
  // Missing preferences count as no consent.
  network.SetHasUserConsent(prefs && prefs->playerData.RODOAccepted);
  network.SetIsAgeRestrictedUser(false);

  // Where no consent dialog applies, consent is set to true and replaces the saved answer passed
  // just above.
  if (configuration.consentDialogState == engine::ConsentDialogState::DoesNotApply) {
    network.SetHasUserConsent(true);
  } else if (engine::Engine::Current().activeScene().name() == GameScenes::STARTUP) {
    // Start-up may finish while the startup scene is still active; the panel is then held back
    // until the main menu. In other scenes it is tried at once.
    StartCoroutine(OpenConsentPanelOnceInMenu());
  } else {
    RODO::TryOpenRODOPanel();
  }
  // Ads are set up without waiting for the panel. A later acceptance reaches the network through
  // OnRODOAccepted.
  SetUpAds();
}

engine::Coroutine AppLovinAdsController::OpenConsentPanelOnceInMenu() {
  // The active scene is looked up afresh at each check, so the wait ends only once the main menu
  // is the active one.
  co_await engine::WaitUntil{[] { return engine::Engine::Current().activeScene().name() == Scenes::MAIN_MENU; }};
  RODO::TryOpenRODOPanel();
}

void AppLovinAdsController::SetUpAds() {
  {
    // The lock covers both the check and the setting of isInitialized, so the banner and the
    // subscriptions are made once. It is released before the loads, which keeps network calls that
    // may notify handlers out of the locked part.
    std::lock_guard<std::mutex> guard(initializationLock);
    // Leaves the whole function, so a repeated call also skips the debugger and the first loads.
    if (isInitialized) return;
    Subscribe(true);
    Network().CreateBanner(settings.bannerAdUnitId, engine::BannerPosition::BottomCenter);
    Network().SetBannerBackgroundColor(settings.bannerAdUnitId, {0, 0, 0, 1});
    isInitialized = true;
  }
  if (engine::Engine::Current().config().developmentBuild) Network().ShowMediationDebugger();
  Network().LoadInterstitial(settings.interstitialAdUnitId);
  Network().LoadRewardedAd(settings.rewardedAdUnitId);
}

void AppLovinAdsController::Subscribe(bool on) {
  // Repeating the same state does nothing, which prevents double subscriptions and lets OnDestroy
  // call this even if setup never ran.
  if (subscribed_ == on) return;
  subscribed_ = on;
  engine::IAdNetwork& n = Network();
  using Self = AppLovinAdsController;
  // One generic lambda serves both directions, so the list below is the single place where an
  // event is paired with its handler. An event added there is unhooked as well.
  auto hook = [this, on](auto& event, auto method) {
    if (on)
      event.Subscribe(this, method);
    else
      event.Unsubscribe(this, method);
  };
  hook(n.OnInterstitialHiddenEvent, &Self::OnInterstitialHidden);
  hook(n.OnInterstitialLoadFailedEvent, &Self::OnInterstitialLoadFailed);
  hook(n.OnInterstitialAdFailedToDisplayEvent, &Self::OnInterstitialFailedToDisplay);
  hook(n.OnRewardedAdFailedToDisplayEvent, &Self::OnRewardedFailedToDisplay);
  hook(n.OnRewardedAdLoadFailedEvent, &Self::OnRewardedLoadFailed);
  hook(n.OnRewardedAdReceivedRewardEvent, &Self::OnRewardedReceivedReward);
  hook(n.OnRewardedAdHiddenEvent, &Self::OnRewardedHidden);
  hook(n.OnBannerAdLoadedEvent, &Self::OnBannerLoaded);
  // All three ad formats report revenue through the same handler.
  hook(n.OnInterstitialAdRevenuePaidEvent, &Self::OnRevenuePaid);
  hook(n.OnRewardedAdRevenuePaidEvent, &Self::OnRevenuePaid);
  hook(n.OnBannerAdRevenuePaidEvent, &Self::OnRevenuePaid);
}

void AppLovinAdsController::OnDestroy() {
  // Initialize may have subscribed this handler more than once, so the loop removes it until none
  // is left.
  const engine::CallbackKey consent = engine::CallbackKey::Of(this, &AppLovinAdsController::OnRODOAccepted);
  while (RODO::OnRODOAccepted.Contains(consent)) RODO::OnRODOAccepted.Unsubscribe(consent);
  // The network goes with its engine; while the engine stands, it must not call back here.
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  // With no engine, or no LocalAdNetwork system in it, Network() is not touched at all. The
  // consent handler was removed before this point because it does not depend on the engine.
  if (!engine || !engine->FindSystem<engine::LocalAdNetwork>()) return;
  Subscribe(false);
  Network().OnSdkInitializedEvent.Unsubscribe(engine::CallbackKey::Slot(this, kStartUpSlot));
}

void AppLovinAdsController::OnRODOAccepted() { Network().SetHasUserConsent(true); }

// The facade's Reconfigure ends here: it changes the consent flag and leaves loaded ads and
// subscriptions alone.
void AppLovinAdsController::Reconfigure(bool status) { Network().SetHasUserConsent(status); }

void AppLovinAdsController::ShowInterstitialAd() {
  engine::Log::Info("SHOWING INTER");
  Network().ShowInterstitial(settings.interstitialAdUnitId);
}

void AppLovinAdsController::ShowRewardedAd() {
  engine::Log::Info("SHOWING REWARDED");
  Network().ShowRewardedAd(settings.rewardedAdUnitId);
  // Signalled right after the request is made, not in answer to a network event.
  onRewardedAdStarted_.Rise();
}

void AppLovinAdsController::ShowBannerAd() {
  engine::Log::Info("SHOWING BANNER");
  Network().ShowBanner(settings.bannerAdUnitId);
}

void AppLovinAdsController::DissmisBannerAd() { Network().HideBanner(settings.bannerAdUnitId); }

void AppLovinAdsController::OnInterstitialHidden(const std::string& /*unit*/) {
  // The facade hears of the close first, then the replacement for the used ad is requested.
  onInterstitialAdClosed_.Rise();
  Network().LoadInterstitial(settings.interstitialAdUnitId);
}

void AppLovinAdsController::OnInterstitialLoadFailed(const std::string& /*unit*/, int errorCode) {
  engine::Log::Warning("Interstitial Ad failed to load, error code: {}", errorCode);
  Network().LoadInterstitial(settings.interstitialAdUnitId);
}

// The failed ad is not retried; a new one is loaded for the next request.
void AppLovinAdsController::OnInterstitialFailedToDisplay(const std::string& /*unit*/, int errorCode) {
  engine::Log::Warning("Interstitial Ad failed to display, error code: {}", errorCode);
  Network().LoadInterstitial(settings.interstitialAdUnitId);
}

void AppLovinAdsController::OnRewardedLoadFailed(const std::string& /*unit*/, int errorCode) {
  engine::Log::Warning("Reward Ad failed to display, error code: {}", errorCode);
  Network().LoadRewardedAd(settings.rewardedAdUnitId);
}

void AppLovinAdsController::OnRewardedFailedToDisplay(const std::string& /*unit*/, int errorCode) {
  engine::Log::Warning("Rewarded Ad failed to display, error code: {}", errorCode);
  Network().LoadRewardedAd(settings.rewardedAdUnitId);
}

void AppLovinAdsController::OnRewardedReceivedReward(const std::string& /*unit*/, const std::string& /*reward*/) {
  // The reward is signalled from the network's reward event, not from the hiding of the video. The
  // reward text is ignored, as the facade knows from its stored context what was asked for.
  onRewarededAdWatched_.Rise();
  Network().LoadRewardedAd(settings.rewardedAdUnitId);
}

void AppLovinAdsController::OnRewardedHidden(const std::string& /*unit*/) {
  Network().LoadRewardedAd(settings.rewardedAdUnitId);
}

void AppLovinAdsController::OnBannerLoaded(const std::string& /*unit*/) { onBannerReloaded_.Rise(); }

void AppLovinAdsController::OnRevenuePaid(const std::string& /*unit*/, const engine::AdInfo& info) {
  // Without a FirebaseController the impression goes unreported. The currency is a fixed constant,
  // and the country is the one received at SDK start-up.
  if (FirebaseController* firebase = FirebaseController::Instance)
    firebase->AdRevenueEvent(info.adUnitIdentifier, kRevenueCurrency, info.networkName, info.revenue, info.placement,
                             countryCode_);
}
