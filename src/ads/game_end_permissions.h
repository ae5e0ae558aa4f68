#pragma once
// Decides at the end of a level whether an interstitial may be shown and whether the rate-us
// panel may open. Every counter it uses lives in the player's record; the pacing settings come
// from Globals. All operations are static: the component itself only marks its object as kept
// across scenes.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/object/component.h"

class GameEndPermissions : public engine::Component {
 public:
  struct AdsResult {
    bool AdDisplayed = false;
  };

  static constexpr const char* RATE_APP_PANEL_PATH = "RateAppPanel";

  // The current UTC time; replaceable so that runs and tests can fix the clock.
  static inline std::function<std::chrono::system_clock::time_point()> utcNow;

  void Awake() override;

  static void IncreaseLevelsCounter();
  static void IncreaseCompletedGames();
  // An interstitial when the rules allow one and one is loaded.
  static AdsResult RequestAd();
  // Counts a restart and asks for an interstitial by the restart rule.
  static void RequestRestartAd();
  // Opens the rate-us panel when allowed; true when a panel was opened.
  static bool RequestRateAppPanel();

  // The round-trip UTC text the rate-us panel stores ("2026-12-22T23:54:50.1234567Z"), and its
  // reading back (with a "Z", a "+hh:mm"/"-hh:mm" offset, or no zone, taken as UTC).
  static std::string FormatRoundTrip(std::chrono::system_clock::time_point time);
  static std::optional<std::chrono::system_clock::time_point> ParseRoundTrip(const std::string& text);

 protected:
  static bool CanAdBeShow();
  static bool CanRestartAdBeShow();
  static bool CanRateAppBeShow();
  static bool ShowAd();
  static void ShowRateAppPanel();

 private:
  static std::chrono::system_clock::time_point Now();
};
