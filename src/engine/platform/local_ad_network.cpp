/*
 * Plays the part of an ad network with a queue of delayed actions instead of a server. Start-up,
 * load, show and banner calls change state at once and leave their answers in pending_ through
 * After; BeginFrame runs what is due, so events are raised from there and not inside the call that
 * caused them. A full-screen unit goes from Idle to Loading to Ready and back to Idle once shown,
 * with one advert open at a time. InitializeSdk and its delay must come before the first Load,
 * because an earlier load is never filled.
 */
#include "engine/platform/local_ad_network.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/engine.h"
#include "engine/platform/locale.h"

namespace engine {
namespace {

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::Banner:
      return "banner";
  }
  return "?";
}

// A number setting within [min, max]; unset keeps the default, a bad value is logged.
void ReadNumber(const char* name, float min, float max, float& value) {
  const char* text = std::getenv(name);
  // A variable set to an empty string counts as unset and gives no warning.
  if (!text || !*text) return;
  char* end = nullptr;
  const double parsed = std::strtod(text, &end);
  // strtod leaves end at the start when it reads no number and before any trailing text, so "0.5x"
  // is refused. NaN passes both range comparisons, so the finite test has to catch it.
  if (end == text || *end != '\0' || !std::isfinite(parsed) || parsed < min || parsed > max) {
    Log::Warning(fmt::format("{}: '{}' is not a number from {} to {}; using {}", name, text, min, max, value));
    return;
  }
  value = static_cast<float>(parsed);
}

}  // namespace

LocalAdNetworkSettings LocalAdNetworkSettings::FromEnvironment() {
  LocalAdNetworkSettings s;
  ReadNumber("TARVEK_ADS_FILL_RATE", 0.0f, 1.0f, s.fillRate);
  ReadNumber("TARVEK_ADS_DISPLAY_FAILURE_RATE", 0.0f, 1.0f, s.displayFailureRate);
  ReadNumber("TARVEK_ADS_LOAD_SECONDS", 0.0f, 600.0f, s.loadSeconds);
  ReadNumber("TARVEK_ADS_INTERSTITIAL_SECONDS", 0.0f, 600.0f, s.interstitialSeconds);
  ReadNumber("TARVEK_ADS_REWARDED_SECONDS", 0.0f, 600.0f, s.rewardedSeconds);
  // The match is exact, so "Applies" is warned about and leaves the state unset, just like a
  // missing variable.
  if (const char* consent = std::getenv("TARVEK_ADS_CONSENT"); consent && *consent) {
    const std::string v = consent;
    if (v == "applies")
      s.consentDialogState = ConsentDialogState::Applies;
    else if (v == "does_not_apply")
      s.consentDialogState = ConsentDialogState::DoesNotApply;
    else if (v == "unknown")
      s.consentDialogState = ConsentDialogState::Unknown;
    else
      Log::Warning("TARVEK_ADS_CONSENT: '" + v + "' is not applies, does_not_apply or unknown; ignored");
  }
  s.countryCode = Locale::RegionCode();
  return s;
}

IAdNetwork& AdNetwork() { return Engine::Current().GetSystem<LocalAdNetwork>(); }

// The XOR gives this generator a seed different from the run's own, so its draws don't mirror a
// generator started from the plain seed, while equal run seeds still repeat.
LocalAdNetwork::LocalAdNetwork()
    : settings_(LocalAdNetworkSettings::FromEnvironment()),
      random_(static_cast<uint32_t>(Random::Seed() ^ 0xAD5EEDu)) {}

// Without a current engine the clock reads 0, so an action with a positive delay stays queued
// until an engine supplies the time.
double LocalAdNetwork::Now() const {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->time().unscaledTime : 0.0;
}

// Stores an absolute due time. A delay of 0 means the next BeginFrame that looks at the queue, not
// an immediate call.
void LocalAdNetwork::After(float seconds, std::function<void()> action) {
  pending_.push_back({Now() + seconds, std::move(action)});
}

// No draw is below 0, so a chance of 0 never succeeds; 0.25 succeeds about once in four. Each call
// advances the generator, so adding or reordering rolls changes the results of a repeated run.
bool LocalAdNetwork::Roll(float chance) {
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < chance;
}

void LocalAdNetwork::BeginFrame() {
  const double now = Now();
  // Actions added while these run wait for a later frame, as a network's answers would.
  std::vector<Pending> due;
  // Due actions are moved out before any runs, since an action may call After and grow pending_,
  // which would invalidate the iterator. They then run in the order they were queued, not by due
  // time.
  for (auto it = pending_.begin(); it != pending_.end();) {
    // The small tolerance keeps rounding in the added times from delaying an action by a frame.
    if (it->due <= now + 1e-9) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& p : due) p.action();
}

void LocalAdNetwork::InitializeSdk() {
  // initializing_ is never cleared, so repeated calls, before or after the start, have no effect.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  if (!sdkKeySet_) Log::Warning("LocalAdNetwork: started without an SDK key");
  After(settings_.startSeconds, [this] {
    initialized_ = true;
    AdNetworkConfiguration config;
    // A consent state left unset is reported to listeners as Unknown.
    config.consentDialogState = settings_.consentDialogState.value_or(ConsentDialogState::Unknown);
    config.countryCode = settings_.countryCode;
    Log::Info("LocalAdNetwork: started");
    OnSdkInitializedEvent.Raise(config);
  });
}

int LocalAdNetwork::loadRequests(AdFormat format) const {
  auto it = loadRequests_.find(format);
  return it == loadRequests_.end() ? 0 : it->second;
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unit) {
  // A unit seen for the first time is inserted here as Idle, the enum's zero value.
  UnitState& state = units_[{format, unit}];
  if (state != UnitState::Idle) return;  // already loading or loaded
  state = UnitState::Loading;
  // Counts only calls that start a load; repeats for a loading or ready unit have already
  // returned.
  ++loadRequests_[format];
  // A load asked for before the network runs goes unfilled, as with a real network.
  const bool started = initialized_;
  // The start state is captured at the request, not read at the answer. With the defaults, a load
  // asked for at 0 s is answered at 1 s and stays unfilled, although the network started at 0.2 s.
  After(settings_.loadSeconds, [this, format, unit, started] {
    const bool filled = started && Roll(settings_.fillRate);
    units_[{format, unit}] = filled ? UnitState::Ready : UnitState::Idle;
    if (filled) {
      Log::Info(fmt::format("LocalAdNetwork: {} {} loaded", FormatName(format), unit));
      return;
    }
    // The unit is already Idle here, so a listener may call Load again straight from the event. A
    // fill raises no event; it is seen through IsReady.
    if (format == AdFormat::Interstitial) OnInterstitialLoadFailedEvent.Raise(unit, kAdErrorNoFill);
    if (format == AdFormat::Rewarded) OnRewardedAdLoadFailedEvent.Raise(unit, kAdErrorNoFill);
  });
}

// Uses find rather than operator[], so asking about an unknown unit adds no entry.
bool LocalAdNetwork::IsReady(AdFormat format, const std::string& unit) const {
  auto it = units_.find({format, unit});
  return it != units_.end() && it->second == UnitState::Ready;
}

void LocalAdNetwork::FailToDisplay(AdFormat format, const std::string& unit, int code) {
  Log::Info(fmt::format("LocalAdNetwork: {} {} failed to display ({})", FormatName(format), unit, code));
  After(0.0f, [this, format, unit, code] {
    if (format == AdFormat::Interstitial) OnInterstitialAdFailedToDisplayEvent.Raise(unit, code);
    if (format == AdFormat::Rewarded) OnRewardedAdFailedToDisplayEvent.Raise(unit, code);
  });
}

void LocalAdNetwork::Show(AdFormat format, const std::string& unit) {
  // A show refused because another advert is open leaves a ready unit loaded for a later try.
  if (!IsReady(format, unit) || advertOpen_) return FailToDisplay(format, unit, kAdErrorNotReady);
  units_[{format, unit}] = UnitState::Idle;  // a shown ad is used up
  // The unit is spent even when the display fails, so it has to be loaded again. Without a
  // presenter no roll is drawn.
  if (!presenter_ || Roll(settings_.displayFailureRate)) return FailToDisplay(format, unit, kAdErrorDisplayFailed);

  // Must be set before ShowAdvert: a presenter that closes the advert during that call would
  // otherwise be ignored by closed, and the flag would then stay up and block later shows.
  advertOpen_ = true;
  PayFor(format, unit);
  AdvertShowing showing;
  showing.format = format;
  showing.seconds = format == AdFormat::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
  showing.creative = random_();
  // Shared so that copies of the callback see one flag, which limits a showing to one reward.
  auto watched = std::make_shared<bool>(false);
  showing.countdownEnded = [this, format, unit, watched] {
    if (*watched || format != AdFormat::Rewarded) return;
    *watched = true;
    After(0.0f, [this, unit] { OnRewardedAdReceivedRewardEvent.Raise(unit, "coins"); });
  };
  // The flag drops at once, while the hidden event waits for a later BeginFrame. As the queue
  // keeps its order, listeners get the revenue first, then the reward if the countdown ended
  // before closing, then the hidden event.
  showing.closed = [this, format, unit] {
    if (!advertOpen_) return;
    advertOpen_ = false;
    After(0.0f, [this, format, unit] {
      if (format == AdFormat::Interstitial) OnInterstitialHiddenEvent.Raise(unit);
      if (format == AdFormat::Rewarded) OnRewardedAdHiddenEvent.Raise(unit);
    });
  };
  Log::Info(fmt::format("LocalAdNetwork: showing {} {}", FormatName(format), unit));
  presenter_->ShowAdvert(std::move(showing));
}

// The amount is fixed here and copied into the action, so a Configure call before the event
// doesn't change a payment already queued.
void LocalAdNetwork::PayFor(AdFormat format, const std::string& unit) {
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.networkName = kNetworkName;
  info.revenue = format == AdFormat::Interstitial ? settings_.interstitialRevenue
                 : format == AdFormat::Rewarded   ? settings_.rewardedRevenue
                                                  : settings_.bannerRevenue;
  After(0.0f, [this, format, unit, info] {
    if (format == AdFormat::Interstitial) OnInterstitialAdRevenuePaidEvent.Raise(unit, info);
    if (format == AdFormat::Rewarded) OnRewardedAdRevenuePaidEvent.Raise(unit, info);
    if (format == AdFormat::Banner) OnBannerAdRevenuePaidEvent.Raise(unit, info);
  });
}

void LocalAdNetwork::CreateBanner(const std::string& unit, BannerPosition /*position*/) {
  // The first unit keeps the banner; later calls do nothing, even with another unit.
  if (!bannerUnit_.empty()) return;
  bannerUnit_ = unit;
  LoadBanner();
}

// A banner keeps itself filled: it loads, and refreshes while it shows; a failed load retries
// at the next refresh.
void LocalAdNetwork::LoadBanner() {
  ++loadRequests_[AdFormat::Banner];
  // Each load takes a new number, and answers or timers that carry an older one drop out, so a
  // single refresh chain stays alive.
  const uint64_t generation = ++bannerGeneration_;
  After(settings_.loadSeconds, [this, generation] {
    if (generation != bannerGeneration_) return;
    // Unlike Load, this reads the start state when the answer comes, so a banner created before
    // the start can still fill.
    const bool filled = initialized_ && Roll(settings_.fillRate);
    if (filled) {
      // Stays true from the first fill on; a failed refresh doesn't clear it.
      bannerLoaded_ = true;
      OnBannerAdLoadedEvent.Raise(bannerUnit_);
      if (bannerVisible_) PayFor(AdFormat::Banner, bannerUnit_);
    }
    // The timer starts after the answer, so the defaults give one request every 1 + 30 = 31
    // seconds, whether or not the banner is visible.
    After(settings_.bannerRefreshSeconds, [this, generation] {
      if (generation == bannerGeneration_) LoadBanner();
    });
  });
}

void LocalAdNetwork::SetBannerBackgroundColor(const std::string& unit, Color color) {
  // Only stored here; the presenter gets the colour at the next show or hide.
  if (unit == bannerUnit_) bannerColor_ = color;
}

void LocalAdNetwork::ShowBanner(const std::string& unit) {
  if (unit != bannerUnit_ || bannerVisible_) return;
  bannerVisible_ = true;
  if (presenter_) presenter_->SetBannerVisible(true, bannerColor_);
  // A banner not yet filled is paid for in LoadBanner when its fill arrives.
  if (bannerLoaded_) PayFor(AdFormat::Banner, unit);
}

void LocalAdNetwork::HideBanner(const std::string& unit) {
  if (unit != bannerUnit_ || !bannerVisible_) return;
  bannerVisible_ = false;
  if (presenter_) presenter_->SetBannerVisible(false, bannerColor_);
}

float LocalAdNetwork::BannerHeightPixels() const {
  return bannerVisible_ && presenter_ ? presenter_->BannerHeightPixels() : 0.0f;
}

void LocalAdNetwork::ShowMediationDebugger() {
  int ready = 0;
  // Counts full-screen units only, since the banner keeps its state outside units_.
  for (const auto& [key, state] : units_) ready += state == UnitState::Ready;
  Log::Info(fmt::format("LocalAdNetwork: mediation debugger: started {}, consent {}, {} ad(s) ready, fill rate {}",
                        initialized_, userConsent_, ready, settings_.fillRate));
}

}  // namespace engine
