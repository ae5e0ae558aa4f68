/*
 * Turns the player record into JSON text and back, and maps a game mode to the members that belong
 * to it. Both directions walk VisitFields, which hands each key and member to a visitor; overloads
 * of ToValue and ReadMember then convert by the member's type. Reading starts from a default
 * record, so whatever the text lacks or gets wrong stays at its default. The per-mode accessors
 * return pointers into the record itself, so callers read and write through them.
 */
#include "save/player_data.h"

#include <fmt/format.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/json_read.h"
#include "engine/core/log.h"

namespace {

using Json = nlohmann::ordered_json;

// The one list of saved members, in file order; writing and reading both walk it.
template <class Record, class Visitor>
void VisitFields(Record& d, Visitor&& v) {
  // The string is the key in the file, so changing it makes the value in existing saves unknown
  // and the member falls back to its default. A new member needs a line here, and its type needs
  // both a ToValue and a ReadMember overload. Record is deduced as const when writing and
  // non-const when reading, which lets one list serve both.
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
// These keys must match the ones the SerializableTimeSpan overload of ReadMember asks for.
Json ToValue(const SerializableTimeSpan& t) {
  return Json{{"_hours", t._hours}, {"_minutes", t._minutes}, {"_seconds", t._seconds}};
}
// The mode is stored as the number of its enumerator, so renumbering GameMode would give saved
// entries another meaning.
Json ToValue(const KilledBufforKeyValuePair& p) {
  return Json{{"mode", static_cast<int>(p.mode)}, {"enemiesKilled", p.enemiesKilled}};
}
// Converts item by item through the overloads above. They have to be declared before this
// template, because for a plain int only earlier declarations are found.
template <class T>
Json ToValue(const std::vector<T>& list) {
  // Starting from an explicit array makes an empty list come out as [] and not as null.
  Json a = Json::array();
  for (const auto& x : list) a.push_back(ToValue(x));
  return a;
}

// Each member is read through the one JSON reader: a bad value is reported with the file and
// the member, and the member keeps what it held. Lists keep the items that were read whole.
void ReadMember(engine::JsonReader& r, const nlohmann::json& j, const char* name, bool& out) { r.Read(j, name, out); }
void ReadMember(engine::JsonReader& r, const nlohmann::json& j, const char* name, int& out) { r.Read(j, name, out); }
void ReadMember(engine::JsonReader& r, const nlohmann::json& j, const char* name, std::string& out) {
  r.Read(j, name, out);
}
void ReadMember(engine::JsonReader& r, const nlohmann::json& j, const char* name, std::vector<std::string>& out) {
  r.Read(j, name, out);
}
// Fills the existing value part by part, so a part that is absent keeps what it held. With
// {"_hours": 2, "_seconds": 7} a default span becomes 2:0:7.
void ReadMember(engine::JsonReader& r, const nlohmann::json& j, const char* name, SerializableTimeSpan& out) {
  const nlohmann::json* t = r.Object(j, name);
  if (!t) return;
  engine::JsonReader::Scope scope(r, name);
  r.Read(*t, "_hours", out._hours);
  r.Read(*t, "_minutes", out._minutes);
  r.Read(*t, "_seconds", out._seconds);
}
// Collects into a local list and replaces the member at the end, so a member that is no array
// leaves the old list in place. If the middle one of three items is refused, the first and third
// remain, in order, and the error names the item as name[1].
void ReadMember(engine::JsonReader& r, const nlohmann::json& j, const char* name, std::vector<int>& out) {
  const nlohmann::json* list = r.Array(j, name);
  if (!list) return;
  std::vector<int> items;
  for (std::size_t i = 0; i < list->size(); ++i) {
    long long v = 0;
    std::string why;
    // The value is read as long long and limited to the int range, which makes the cast below
    // lossless.
    if (engine::JsonValue::Int((*list)[i], v, INT_MIN, INT_MAX, why)) {
      items.push_back(static_cast<int>(v));
    } else {
      r.Error(fmt::format("{}[{}]", name, i), why);
    }
  }
  out = std::move(items);
}
// The list from the file replaces the default three entries as a whole; it isn't merged with them.
// An empty array therefore leaves no entries, and KillBuffer then returns null for every mode.
void ReadMember(engine::JsonReader& r, const nlohmann::json& j, const char* name,
                std::vector<KilledBufforKeyValuePair>& out) {
  const nlohmann::json* list = r.Array(j, name);
  if (!list) return;
  std::vector<KilledBufforKeyValuePair> items;
  for (std::size_t i = 0; i < list->size(); ++i) {
    engine::JsonReader::Scope scope(r, fmt::format("{}[{}]", name, i));
    const nlohmann::json& item = (*list)[i];
    if (!r.IsObject(item)) continue;
    KilledBufforKeyValuePair p;
    // The number goes through an int because the enum can't be read directly. It starts as
    // GameMode::Non, and an entry that has no "mode" key at all keeps that; a key that is present
    // but unreadable drops the entry.
    int mode = static_cast<int>(p.mode);
    // An entry is known by its mode: one without a readable mode is dropped.
    if (item.contains("mode") && !r.Read(item, "mode", mode)) continue;
    p.mode = static_cast<GameMode>(mode);
    // The result is ignored on purpose of the mode: an entry whose count can't be read still
    // stays, with 0 kills.
    r.Read(item, "enemiesKilled", p.enemiesKilled);
    items.push_back(p);
  }
  out = std::move(items);
}

}  // namespace

// The ordered JSON type keeps keys in the order they are added, so the text follows the order of
// VisitFields.
std::string PlayerData::ToJson() const {
  Json j = Json::object();
  VisitFields(*this, [&j](const char* name, const auto& field) { j[name] = ToValue(field); });
  // An indent of -1 gives one line without spaces. The replace handler swaps invalid UTF-8, in a
  // player name for instance, for the replacement character; the default handler would throw and
  // no text would be produced.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Works on a fresh record and returns it by value, so the caller's current record is untouched
// when the text is rejected.
std::optional<PlayerData> PlayerData::FromJson(const std::string& json, const std::string& file, bool* whole) {
  // Cleared first so that the early return below also reports an incomplete read.
  if (whole) *whole = false;
  std::string error;
  auto j = engine::ParseJson(json, error);
  if (!j || !j->is_object()) {
    // Two failures share this warning: text that parsed but is, say, an array, and text that
    // didn't parse, where the parser's own message is used.
    engine::Log::Warning("{}: {}", file, j ? "expected an object" : error);
    return std::nullopt;
  }
  engine::JsonReader reader(file);
  PlayerData d;
  VisitFields(d, [&](const char* name, auto& field) { ReadMember(reader, *j, name, field); });
  // One reader serves all the members, so its state at the end covers the whole walk.
  if (whole) *whole = reader.clean();
  return d;
}

namespace {
// Picks one of three members by mode. The arguments share a type, so the compiler can't notice a
// swap: callers must pass standard, bombs, kunais in that order, which differs from the order in
// the record. A mode outside these three, such as Non, gives null and must be checked for.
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

// For example, GameMode::Bombs gives the address of loopedLvlBombs, and writing through it changes
// the record. The pointer is valid only as long as this record.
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
// Searches the list, so the first entry wins if a mode occurs twice. The pointer refers to a
// vector element: don't hold it across a change of enemiesKilled or a reload of the record.
KilledBufforKeyValuePair* PlayerData::KillBuffer(GameMode m) {
  for (auto& entry : enemiesKilled)
    if (entry.mode == m) return &entry;
  return nullptr;
}
