#pragma once
// The ad mediation network the game calls: starting it with the consent flags, one interstitial,
// one rewarded video and one banner per ad unit, and the notifications it sends back. Every
// notification arrives on the main loop, at the start of a frame.
//
//   engine::AdNetwork().OnRewardedAdReceivedRewardEvent.Subscribe(this, &Back::OnReward);
//   engine::AdNetwork().LoadRewardedAd(unitId);
//
// The desktop build has no ad SDK: AdNetwork() is the local network (local_ad_network.h), which
// fills from the game's own house adverts. A phone build puts its SDK behind the same calls.
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
enum class AdFormat { Interstitial, Rewarded, Banner };
enum class BannerPosition { BottomCenter };

// What the network tells once it has started.
struct AdNetworkConfiguration {
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
  std::string countryCode;  // two letters, as the device gives it; "" when unknown
};

// One paid impression.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  double revenue = 0.0;  // US dollars
  std::string placement;
};

// Error codes of failed loads and displays.
constexpr int kAdErrorNoFill = 204;
constexpr int kAdErrorNotReady = -23;
constexpr int kAdErrorDisplayFailed = -4205;

class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  virtual bool IsInitialized() const = 0;
  // The key is a secret of the game's ad account: implementations never log it.
  virtual void SetSdkKey(const std::string& key) = 0;
  // Starts the network; OnSdkInitializedEvent follows.
  virtual void InitializeSdk() = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetIsAgeRestrictedUser(bool restricted) = 0;

  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual bool IsInterstitialReady(const std::string& unit) const = 0;
  virtual void ShowInterstitial(const std::string& unit) = 0;
  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
  virtual void ShowRewardedAd(const std::string& unit) = 0;

  // A banner stays hidden until shown; it loads (and later refreshes) by itself.
  virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;
  // Screen pixels a visible banner covers at the bottom; 0 while none shows.
  virtual float BannerHeightPixels() const = 0;

  virtual void ShowMediationDebugger() = 0;

  Event<const AdNetworkConfiguration&> OnSdkInitializedEvent;
  Event<const std::string&> OnInterstitialHiddenEvent;
  Event<const std::string&, int> OnInterstitialLoadFailedEvent;
  Event<const std::string&, int> OnInterstitialAdFailedToDisplayEvent;
  Event<const std::string&, int> OnRewardedAdLoadFailedEvent;
  Event<const std::string&, int> OnRewardedAdFailedToDisplayEvent;
  Event<const std::string&, const std::string&> OnRewardedAdReceivedRewardEvent;  // unit, reward label
  Event<const std::string&> OnRewardedAdHiddenEvent;
  Event<const std::string&> OnBannerAdLoadedEvent;
  Event<const std::string&, const AdInfo&> OnInterstitialAdRevenuePaidEvent;
  Event<const std::string&, const AdInfo&> OnRewardedAdRevenuePaidEvent;
  Event<const std::string&, const AdInfo&> OnBannerAdRevenuePaidEvent;
};

// The running engine's network.
IAdNetwork& AdNetwork();

}  // namespace engine
