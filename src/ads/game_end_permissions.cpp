/*
 * Gates interstitials and the rate-us panel on counters in the player's record, limits in Globals
 * and the ad timer of AdsController. RequestAd and RequestRateAppPanel ask their Can check before
 * they show anything, while RequestRestartAd first counts and saves, then asks. A check answers no
 * when the record or the settings cannot be had. The time of the last rate-us panel is kept as
 * text, which FormatRoundTrip writes and ParseRoundTrip reads, both in 100 ns ticks.
 */
#include "ads/game_end_permissions.h"

#include <cstdio>

#include "ads/ads_controller.h"
#include "core/globals.h"
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/object/engine.h"
#include "engine/time/time.h"
#include "save/user_preferences.h"

namespace {

// Takes exactly count decimal digits, with no sign or space. On failure out may hold a partial
// number or be untouched, so it counts only after true. Callers ask for seven digits at most,
// which an int holds.
bool Digits(const std::string& s, size_t at, size_t count, int& out) {
  if (at + count > s.size()) return false;
  out = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

}  // namespace

void GameEndPermissions::Awake() { engine::Engine::Current().DontDestroyOnLoad(gameObject()); }

std::chrono::system_clock::time_point GameEndPermissions::Now() {
  return utcNow ? utcNow() : std::chrono::system_clock::now();
}

void GameEndPermissions::IncreaseLevelsCounter() {
  // Saturating keeps a full counter at its maximum; wrapping to a negative number would put the
  // player below the level threshold again.
  if (PlayerData* data = UserPreferences::CurrentData())
    data->levelsCounter = engine::SaturatingAdd(data->levelsCounter, 1);
  UserPreferences::SaveCurrent();
}

void GameEndPermissions::IncreaseCompletedGames() {
  if (PlayerData* data = UserPreferences::CurrentData())
    data->completedGamesNumber = engine::SaturatingAdd(data->completedGamesNumber, 1);
  UserPreferences::SaveCurrent();
}

bool GameEndPermissions::CanAdBeShow() {
  PlayerData* data = UserPreferences::CurrentData();
  Globals* globals = Globals::instance();
  AdsController* ads = AdsController::instance();
  if (!data || !globals || !ads) return false;
  // The threshold is inclusive: with a setting of 3, a counter of 2 refuses and 3 passes. The
  // timer is asked only after that.
  return data->levelsCounter >= globals->showAdsFirstAppearAfterLevel && ads->IsAdTimerReady();
}

GameEndPermissions::AdsResult GameEndPermissions::RequestAd() {
  AdsController* ads = AdsController::instance();
  if (!CanAdBeShow() || !ads || !ads->InterstitialAdLoaded()) return {false};
  ShowAd();
  return {true};
}

// Makes no check of its own, so the decision has to be taken by the caller. The display is counted
// before the controller is asked to show it.
bool GameEndPermissions::ShowAd() {
  if (PlayerData* data = UserPreferences::CurrentData())
    data->displayedInterstitialAdsNumber = engine::SaturatingAdd(data->displayedInterstitialAdsNumber, 1);
  if (AdsController* ads = AdsController::instance()) ads->ShowInterstitialAd();
  return true;
}

bool GameEndPermissions::CanRestartAdBeShow() {
  PlayerData* data = UserPreferences::CurrentData();
  Globals* globals = Globals::instance();
  if (!data || !globals) return false;
  // Shares its setting with CanAdBeShow but measures it against completed games, not the levels
  // counter.
  if (data->completedGamesNumber < globals->showAdsFirstAppearAfterLevel) return false;
  int frequency = globals->restartAdsFrequency;
  int restarts = data->gameRestarts;
  // A frequency of 0 keeps the count as the remainder; ±1 divides everything (and dodges the
  // one overflowing division).
  int remainder = frequency == 0 ? restarts : (frequency == 1 || frequency == -1) ? 0 : restarts % frequency;
  // With a frequency of 3, restart counts 3 and 6 leave 0 and pass, while 4 leaves 1 and does not.
  return remainder == 0;
}

void GameEndPermissions::RequestRestartAd() {
  if (PlayerData* data = UserPreferences::CurrentData()) {
    // Both counts rise before the check, so the present restart is included: at a frequency of 3
    // the third restart itself can bring the advert. A restart also counts as a completed game.
    data->completedGamesNumber = engine::SaturatingAdd(data->completedGamesNumber, 1);
    data->gameRestarts = engine::SaturatingAdd(data->gameRestarts, 1);
  }
  UserPreferences::SaveCurrent();
  if (CanRestartAdBeShow()) ShowAd();
}

bool GameEndPermissions::CanRateAppBeShow() {
  PlayerData* data = UserPreferences::CurrentData();
  Globals* globals = Globals::instance();
  if (!data || !globals) return false;
  if (data->gameRated) return false;
  if (!data->lastShownRateUsPanel.empty()) {
    std::optional<std::chrono::system_clock::time_point> shown = ParseRoundTrip(data->lastShownRateUsPanel);
    if (!shown) {
      // Only the panel writes this value; a damaged one counts as never shown, and the next
      // panel writes a good one.
      engine::Log::Warning("Rate-us panel: unreadable last shown time '" + data->lastShownRateUsPanel + "'");
    } else {
      // Fractional hours, so 90 minutes count as 1.5 and are not cut to 1.
      double hours = std::chrono::duration<double, std::ratio<3600>>(Now() - *shown).count();
      // Exactly the set number of hours still refuses. With a setting of 0 or more, so does a
      // stored time in the future, as the difference is then negative.
      if (!(hours > globals->rateAppPanelShowFrequencyHours)) return false;
    }
  }
  // Unscaled time, so slowing or pausing the game through the time scale does not delay the first
  // prompt.
  return engine::Time::unscaledTimeAsDouble() > globals->rateAppPanelFirstAppearAfterSeconds;
}

bool GameEndPermissions::RequestRateAppPanel() {
  if (!CanRateAppBeShow()) return false;
  // The panel is content; a build without it simply has no rate-us prompt.
  if (!engine::Resources::Exists(RATE_APP_PANEL_PATH)) return false;
  ShowRateAppPanel();
  return true;
}

void GameEndPermissions::ShowRateAppPanel() {
  // Checked here too, since a derived class can call this without going through
  // RequestRateAppPanel.
  if (!engine::Resources::Exists(RATE_APP_PANEL_PATH)) return;
  engine::Templates::Instantiate(RATE_APP_PANEL_PATH);
}

std::string GameEndPermissions::FormatRoundTrip(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // Ticks of 100 ns, as the round-trip format carries seven fractional digits.
  using Ticks = duration<long long, std::ratio<1, 10000000>>;
  Ticks ticks = duration_cast<Ticks>(time.time_since_epoch());
  long long day = ticks.count() / Ticks(hours(24)).count();
  long long inDay = ticks.count() % Ticks(hours(24)).count();
  // Division rounds toward zero, so times before 1970 leave a negative rest. Tick -1 gives day 0
  // and rest -1, corrected to day -1 and 863999999999, which prints as
  // 1969-12-31T23:59:59.9999999Z.
  if (inDay < 0) {
    inDay += Ticks(hours(24)).count();
    day -= 1;
  }
  year_month_day ymd{sys_days{days{day}}};
  long long secondsInDay = inDay / 10000000;
  long long fraction = inDay % 10000000;
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lldZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), secondsInDay / 3600,
                (secondsInDay / 60) % 60, secondsInDay % 60, fraction);
  return text;
}

std::optional<std::chrono::system_clock::time_point> GameEndPermissions::ParseRoundTrip(const std::string& s) {
  // yyyy-MM-ddTHH:mm:ss.fffffff, then Z, ±hh:mm or nothing.
  int year, month, day, hour, minute, second, fraction;
  // The length test stands before the first direct index: the text up to the seventh fractional
  // digit takes 27 characters, so every position read after it exists.
  if (!Digits(s, 0, 4, year) || s.size() < 27 || s[4] != '-' || !Digits(s, 5, 2, month) || s[7] != '-' ||
      !Digits(s, 8, 2, day) || s[10] != 'T' || !Digits(s, 11, 2, hour) || s[13] != ':' || !Digits(s, 14, 2, minute) ||
      s[16] != ':' || !Digits(s, 17, 2, second) || s[19] != '.' || !Digits(s, 20, 7, fraction))
    return std::nullopt;
  std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                  std::chrono::day{static_cast<unsigned>(day)}};
  // ok() turns down days the calendar lacks, such as 30 February. A leap second written as 60 is
  // refused as well.
  if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

  long long offsetMinutes = 0;
  // At a length of exactly 27 this is valid and gives an empty zone.
  std::string zone = s.substr(27);
  if (zone == "Z" || zone.empty()) {
    offsetMinutes = 0;
  } else {
    int oh, om;
    // The size is tested first so that the indexes after it stay inside the text.
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !Digits(zone, 1, 2, oh) || zone[3] != ':' ||
        !Digits(zone, 4, 2, om) || oh > 14 || om > 59)
      return std::nullopt;
    offsetMinutes = (zone[0] == '-' ? -1 : 1) * (oh * 60LL + om);
  }

  using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;
  long long days = std::chrono::sys_days{ymd}.time_since_epoch().count();
  // Subtracting the offset leads to UTC: 01:30 at +02:00 is 5400 - 7200 = -1800 seconds from
  // midnight, or 23:30 the day before.
  long long seconds = days * 86400 + hour * 3600LL + minute * 60LL + second - offsetMinutes * 60;
  Ticks ticks = std::chrono::duration_cast<Ticks>(std::chrono::seconds(seconds)) + Ticks(fraction);
  return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(ticks));
}
