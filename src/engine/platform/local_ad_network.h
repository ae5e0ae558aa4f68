#pragma once
// The local ad network: what the desktop build and headless runs have instead of an ad SDK. It
// behaves like one: it starts after a moment, answers each load after a delay with a fill or a
// "no fill" (the fill rate of its settings, drawn from its own generator seeded by the run's
// seed, so a headless run repeats), can fail to display, shows full-screen house adverts with a
// countdown and a banner at the bottom, and pays revenue for each impression.
//
// Drawing is not its business: the game gives it a presenter that puts the advert and the banner
// on the interface. Without one, a show fails to display.
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/object/system.h"
#include "engine/platform/ad_network.h"

namespace engine {

// Settings of the local network, from the environment (TARVEK_ADS_*) unless a test sets them.
struct LocalAdNetworkSettings {
  float fillRate = 1.0f;            // TARVEK_ADS_FILL_RATE: share of loads that fill, 0 to 1
  float displayFailureRate = 0.0f;  // TARVEK_ADS_DISPLAY_FAILURE_RATE: share of shows that fail
  float startSeconds = 0.2f;        // the network's start-up, real time
  float loadSeconds = 1.0f;         // TARVEK_ADS_LOAD_SECONDS: time a load takes to answer
  float interstitialSeconds = 5.0f;  // TARVEK_ADS_INTERSTITIAL_SECONDS: countdown before it may close
  float rewardedSeconds = 10.0f;     // TARVEK_ADS_REWARDED_SECONDS: the video's length
  float bannerRefreshSeconds = 30.0f;
  // TARVEK_ADS_CONSENT ("applies", "does_not_apply", "unknown"); unset: left to the game.
  std::optional<ConsentDialogState> consentDialogState;
  std::string countryCode;  // the device region (LANG)
  double interstitialRevenue = 0.012;
  double rewardedRevenue = 0.02;
  double bannerRevenue = 0.0006;

  // Bad values are logged and replaced by the defaults.
  static LocalAdNetworkSettings FromEnvironment();
};

// One full-screen advert for the presenter to show.
struct AdvertShowing {
  AdFormat format = AdFormat::Interstitial;
  float seconds = 5.0f;  // the countdown
  uint32_t creative = 0;  // which house advert: the presenter picks from its own list by it
  std::function<void()> countdownEnded;  // call once when the countdown reaches zero
  std::function<void()> closed;          // call once when the player closes the advert
};

class IAdPresenter {
 public:
  virtual ~IAdPresenter() = default;
  virtual void ShowAdvert(AdvertShowing showing) = 0;
  virtual void SetBannerVisible(bool visible, Color background) = 0;
  virtual float BannerHeightPixels() const = 0;
};

class LocalAdNetwork : public System, public IAdNetwork {
 public:
  static constexpr const char* kNetworkName = "Tarvek House Ads";

  LocalAdNetwork();

  void Configure(LocalAdNetworkSettings settings) { settings_ = std::move(settings); }
  const LocalAdNetworkSettings& settings() const { return settings_; }
  // Not owned: a presenter clears itself (SetPresenter(nullptr)) before it goes.
  void SetPresenter(IAdPresenter* presenter) { presenter_ = presenter; }

  void BeginFrame() override;

  bool IsInitialized() const override { return initialized_; }
  void SetSdkKey(const std::string& key) override { sdkKeySet_ = !key.empty(); }
  void InitializeSdk() override;
  void SetHasUserConsent(bool consent) override { userConsent_ = consent; }
  void SetIsAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }

  void LoadInterstitial(const std::string& unit) override { Load(AdFormat::Interstitial, unit); }
  bool IsInterstitialReady(const std::string& unit) const override { return IsReady(AdFormat::Interstitial, unit); }
  void ShowInterstitial(const std::string& unit) override { Show(AdFormat::Interstitial, unit); }
  void LoadRewardedAd(const std::string& unit) override { Load(AdFormat::Rewarded, unit); }
  bool IsRewardedAdReady(const std::string& unit) const override { return IsReady(AdFormat::Rewarded, unit); }
  void ShowRewardedAd(const std::string& unit) override { Show(AdFormat::Rewarded, unit); }

  void CreateBanner(const std::string& unit, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& unit, Color color) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;
  float BannerHeightPixels() const override;

  void ShowMediationDebugger() override;

  bool userConsent() const { return userConsent_; }
  bool ageRestricted() const { return ageRestricted_; }
  bool advertShowing() const { return advertOpen_; }
  bool bannerVisible() const { return bannerVisible_; }
  int loadRequests(AdFormat format) const;

 private:
  enum class UnitState { Idle, Loading, Ready };
  struct Pending {
    double due;
    std::function<void()> action;
  };
  void After(float seconds, std::function<void()> action);
  bool Roll(float chance);
  double Now() const;
  void Load(AdFormat format, const std::string& unit);
  bool IsReady(AdFormat format, const std::string& unit) const;
  void Show(AdFormat format, const std::string& unit);
  void FailToDisplay(AdFormat format, const std::string& unit, int code);
  void PayFor(AdFormat format, const std::string& unit);
  void LoadBanner();

  LocalAdNetworkSettings settings_;
  IAdPresenter* presenter_ = nullptr;
  std::mt19937 random_;
  std::vector<Pending> pending_;
  std::map<std::pair<AdFormat, std::string>, UnitState> units_;
  std::map<AdFormat, int> loadRequests_;
  bool initializing_ = false;
  bool initialized_ = false;
  bool sdkKeySet_ = false;
  bool userConsent_ = false;
  bool ageRestricted_ = false;
  bool advertOpen_ = false;
  std::string bannerUnit_;
  Color bannerColor_{0, 0, 0, 1};
  bool bannerLoaded_ = false;
  bool bannerVisible_ = false;
  uint64_t bannerGeneration_ = 0;
};

}  // namespace engine
