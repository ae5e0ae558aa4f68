#include "save/player_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace {

using Json = nlohmann::ordered_json;

// The one list of saved members, in file order; writing and reading both walk it.
template <class Record, class Visitor>
void VisitFields(Record& d, Visitor&& v) {
  v("music", d.music);
  v("sound", d.sound);
  v("blood", d.blood);
  v("vibration", d.vibration);
  v("displayedInterstitialAdsNumber", d.displayedInterstitialAdsNumber);
  v("watchedV4VCAdsNumber", d.watchedV4VCAdsNumber);
  v("completedGamesNumber", d.completedGamesNumber);
  v("gameRestarts", d.gameRestarts);
  v("gameRuns", d.gameRuns);
  v("levelsCompleted", d.levelsCompleted);
  v("gameRated", d.gameRated);
  v("lastShownRateUsPanel", d.lastShownRateUsPanel);
  v("rateAppsShowed", d.rateAppsShowed);
  v("levelsCounter", d.levelsCounter);
  v("stagesSkiped", d.stagesSkiped);
  v("skipWorld", d.skipWorld);
  v("lvlStageAttemptsStandard", d.lvlStageAttemptsStandard);
  v("lvlStageAttemptsKunais", d.lvlStageAttemptsKunais);
  v("lvlStageAttemptsBombs", d.lvlStageAttemptsBombs);
  v("loopedLvlStandard", d.loopedLvlStandard);
  v("loopedLvlKunais", d.loopedLvlKunais);
  v("loopedLvlBombs", d.loopedLvlBombs);
  v("timeCurrLvlStandard", d.timeCurrLvlStandard);
  v("timeCurrLvlKunais", d.timeCurrLvlKunais);
  v("timeCurrLvlBombs", d.timeCurrLvlBombs);
  v("skippedCurrLvlStandard", d.skippedCurrLvlStandard);
  v("skippedCurrLvlKunais", d.skippedCurrLvlKunais);
  v("skippedCurrLvlBombs", d.skippedCurrLvlBombs);
  v("isNextStageNewLvlStandard", d.isNextStageNewLvlStandard);
  v("isNextStageNewLvlKunais", d.isNextStageNewLvlKunais);
  v("isNextStageNewLvlBombs", d.isNextStageNewLvlBombs);
  v("isFirstLvlStandard", d.isFirstLvlStandard);
  v("isFirstLvlKunais", d.isFirstLvlKunais);
  v("isFirstLvlBombs", d.isFirstLvlBombs);
  v("isLevelStartWithContinue", d.isLevelStartWithContinue);
  v("money", d.money);
  v("gems", d.gems);
  v("playerName", d.playerName);
  v("userId", d.userId);
  v("saveDate", d.saveDate);
  v("RODOAccepted", d.RODOAccepted);
  v("showNewTagOnKillingSpreeGameMode", d.showNewTagOnKillingSpreeGameMode);
  v("showNewTagOnBombsGameMode", d.showNewTagOnBombsGameMode);
  v("totalPlayTime", d.totalPlayTime);
  v("unlockedSkinsIds", d.unlockedSkinsIds);
  v("equipedSkinId", d.equipedSkinId);
  v("visitedBonusLevelIDs", d.visitedBonusLevelIDs);
  v("coinsAdsWatched", d.coinsAdsWatched);
  v("extraMoneySkipped", d.extraMoneySkipped);
  v("currentMoneyMultiplier", d.currentMoneyMultiplier);
  v("enemiesKilled", d.enemiesKilled);
}

Json ToValue(bool v) { return v; }
Json ToValue(int v) { return v; }
Json ToValue(const std::string& v) { return v; }
Json ToValue(const SerializableTimeSpan& t) {
  return Json{{"_hours", t._hours}, {"_minutes", t._minutes}, {"_seconds", t._seconds}};
}
Json ToValue(const KilledBufforKeyValuePair& p) {
  return Json{{"mode", static_cast<int>(p.mode)}, {"enemiesKilled", p.enemiesKilled}};
}
template <class T>
Json ToValue(const std::vector<T>& list) {
  Json a = Json::array();
  for (const auto& x : list) a.push_back(ToValue(x));
  return a;
}

// Each reader returns false when the value has the wrong type; the member then keeps its default.
bool FromValue(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
bool FromValue(const Json& j, int& out) {
  if (!j.is_number_integer()) return false;
  long long v = j.get<long long>();
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}
bool FromValue(const Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
bool FromValue(const Json& j, GameMode& out) {
  int n = 0;
  if (!FromValue(j, n)) return false;
  out = static_cast<GameMode>(n);
  return true;
}
bool FromValue(const Json& j, SerializableTimeSpan& out) {
  if (!j.is_object()) return false;
  SerializableTimeSpan t;
  for (auto [key, field] : {std::pair{"_hours", &t._hours}, {"_minutes", &t._minutes}, {"_seconds", &t._seconds}})
    if (j.contains(key) && !FromValue(j[key], *field)) return false;
  out = t;
  return true;
}
bool FromValue(const Json& j, KilledBufforKeyValuePair& out) {
  if (!j.is_object()) return false;
  KilledBufforKeyValuePair p;
  if (j.contains("mode") && !FromValue(j["mode"], p.mode)) return false;
  if (j.contains("enemiesKilled") && !FromValue(j["enemiesKilled"], p.enemiesKilled)) return false;
  out = p;
  return true;
}
template <class T>
bool FromValue(const Json& j, std::vector<T>& out) {
  if (!j.is_array()) return false;
  std::vector<T> list;
  for (const auto& item : j) {
    T x{};
    if (!FromValue(item, x)) return false;
    list.push_back(x);
  }
  out = std::move(list);
  return true;
}

}  // namespace

std::string PlayerData::ToJson() const {
  Json j = Json::object();
  VisitFields(*this, [&j](const char* name, const auto& field) { j[name] = ToValue(field); });
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<PlayerData> PlayerData::FromJson(const std::string& json) {
  Json j = Json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  PlayerData d;
  VisitFields(d, [&j](const char* name, auto& field) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (!FromValue(*it, field)) engine::Log::Warning("Save file: '{}' has an unexpected value; it keeps its default", name);
  });
  return d;
}

namespace {
template <class T>
T* PerMode(GameMode mode, T& standard, T& bombs, T& kunais) {
  switch (mode) {
    case GameMode::Standard: return &standard;
    case GameMode::Bombs: return &bombs;
    case GameMode::Kunais: return &kunais;
    default: return nullptr;
  }
}
}  // namespace

int* PlayerData::LoopedLvl(GameMode m) { return PerMode(m, loopedLvlStandard, loopedLvlBombs, loopedLvlKunais); }
int* PlayerData::LvlStageAttempts(GameMode m) {
  return PerMode(m, lvlStageAttemptsStandard, lvlStageAttemptsBombs, lvlStageAttemptsKunais);
}
int* PlayerData::TimeCurrLvl(GameMode m) { return PerMode(m, timeCurrLvlStandard, timeCurrLvlBombs, timeCurrLvlKunais); }
int* PlayerData::SkippedCurrLvl(GameMode m) {
  return PerMode(m, skippedCurrLvlStandard, skippedCurrLvlBombs, skippedCurrLvlKunais);
}
bool* PlayerData::IsNextStageNewLvl(GameMode m) {
  return PerMode(m, isNextStageNewLvlStandard, isNextStageNewLvlBombs, isNextStageNewLvlKunais);
}
bool* PlayerData::IsFirstLvl(GameMode m) { return PerMode(m, isFirstLvlStandard, isFirstLvlBombs, isFirstLvlKunais); }
KilledBufforKeyValuePair* PlayerData::KillBuffer(GameMode m) {
  for (auto& entry : enemiesKilled)
    if (entry.mode == m) return &entry;
  return nullptr;
}
