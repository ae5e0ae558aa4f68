/*
 * Keeps per-mode counters and flags in the player's record and reports product events to the
 * AppMetrica sink. The bookkeeping methods reach their field through a PlayerData accessor and
 * fall back to a default when it yields nothing. The event methods do not read those counters:
 * callers fetch the values and pass them in. Level and stage events flush the sink after
 * reporting, while ad, skin and rating events do not.
 */
#include "analytics/yandex_analytics_controller.h"

#include "analytics/analytics_services.h"
#include "analytics/network_status.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "levels/game_mode_data_manager.h"
#include "save/user_preferences.h"

namespace {

// Takes a pointer to a PlayerData accessor, so one null check on the record serves all the
// counters. The result is null when there is no current record or when the accessor returns null
// for the mode, so callers must test it. It points at the stored value, and writing through it
// changes what the next save keeps.
int* IntField(int* (PlayerData::*field)(GameMode), GameMode mode) {
  PlayerData* data = UserPreferences::CurrentData();
  return data ? (data->*field)(mode) : nullptr;
}

// The same lookup for flags. A null result means there is no flag to read, which is different from
// a flag that is false.
bool* BoolField(bool* (PlayerData::*field)(GameMode), GameMode mode) {
  PlayerData* data = UserPreferences::CurrentData();
  return data ? (data->*field)(mode) : nullptr;
}

std::string LevelName(int levelNumber) { return "level_" + std::to_string(levelNumber); }
std::string StageName(int stageNumber) { return "stage_" + std::to_string(stageNumber); }

// Does not flush; the level and stage events call ForceSend themselves afterwards.
void Report(const char* eventName, const engine::AnalyticsSink::Params& params) {
  AnalyticsServices::AppMetrica().ReportEvent(eventName, params);
}

}  // namespace

// Shifts only A to Z, by hand, so the result does not depend on the locale: "Boss_1" becomes
// "boss_1".
std::string YandexAnalyticsController::ToLower(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Reading uses the flag up: if it was set, the first call returns true and the next returns false.
// A caller that needs the answer twice must keep it.
bool YandexAnalyticsController::IsFirstLevel(GameMode mode) {
  bool* flag = BoolField(&PlayerData::IsFirstLvl, mode);
  if (!flag) return false;
  // Copied before the reset, since the pointer refers to the stored flag itself.
  bool first = *flag;
  *flag = false;
  return first;
}

// Unlike IsFirstLevel, this leaves the flag as it is; it changes only when SetNextStageNewLevel is
// called.
bool YandexAnalyticsController::IsNextStageNewLevel(GameMode mode) {
  bool* flag = BoolField(&PlayerData::IsNextStageNewLvl, mode);
  return flag ? *flag : false;
}

void YandexAnalyticsController::SetNextStageNewLevel(GameMode mode, bool value) {
  if (bool* flag = BoolField(&PlayerData::IsNextStageNewLvl, mode)) *flag = value;
}

void YandexAnalyticsController::IncProperModeTimer(GameMode mode, int value) {
  // Saturating, because a plain signed sum past the int limit would be undefined behaviour. The
  // total is part of the saved record, so it can build up over several sessions.
  if (int* v = IntField(&PlayerData::TimeCurrLvl, mode)) *v = engine::SaturatingAdd(*v, value);
}

void YandexAnalyticsController::ResetProperModeTimer(GameMode mode) {
  if (int* v = IntField(&PlayerData::TimeCurrLvl, mode)) *v = 0;
}

int YandexAnalyticsController::GetProperTime(GameMode mode) {
  int* v = IntField(&PlayerData::TimeCurrLvl, mode);
  return v ? *v : 0;
}

void YandexAnalyticsController::IncSkippedCurrLvl(GameMode mode, int value) {
  if (int* v = IntField(&PlayerData::SkippedCurrLvl, mode)) *v = engine::SaturatingAdd(*v, value);
}

void YandexAnalyticsController::ResetSkippedCurrLvl(GameMode mode) {
  if (int* v = IntField(&PlayerData::SkippedCurrLvl, mode)) *v = 0;
}

int YandexAnalyticsController::GetSkippedCurrLvl(GameMode mode) {
  int* v = IntField(&PlayerData::SkippedCurrLvl, mode);
  return v ? *v : 0;
}

// Counts on from the 1 that a reset leaves: a reset followed by two increments of 1 gives 3.
void YandexAnalyticsController::IncStageAttempts(GameMode mode, int value) {
  if (int* v = IntField(&PlayerData::LvlStageAttempts, mode)) *v = engine::SaturatingAdd(*v, value);
}

void YandexAnalyticsController::ResetStageAttempts(GameMode mode) {
  // One rather than zero, so the attempt now beginning is already counted.
  if (int* v = IntField(&PlayerData::LvlStageAttempts, mode)) *v = 1;
}

int YandexAnalyticsController::GetStageAttempts(GameMode mode) {
  int* v = IntField(&PlayerData::LvlStageAttempts, mode);
  return v ? *v : 0;
}

// The fallback of 1 lies below 3, so GetLoopedWorldIdForMode leaves the world id unchanged for a
// mode without a counter.
int YandexAnalyticsController::GetLoopedLvlParamForMode(GameMode mode) {
  int* v = IntField(&PlayerData::LoopedLvl, mode);
  return v ? *v : 1;
}

// Below loop 3 the id is returned as it is. From loop 3 on, one full set of authored worlds is
// subtracted for each pass beyond the second. With 10 authored worlds, id 13 at loop 3 gives 13 -
// 10 * 1 = 3, and id 23 at loop 4 gives 23 - 10 * 2 = 3. Nothing is clamped: an id no larger than
// the amount subtracted comes out zero or negative.
int YandexAnalyticsController::LoopedWorldId(int worldId, int loop, int authoredWorlds) {
  if (loop < 3) return worldId;
  return worldId - authoredWorlds * (loop - 2);
}

int YandexAnalyticsController::GetLoopedWorldIdForMode(int worldId, GameMode mode) {
  int loop = GetLoopedLvlParamForMode(mode);
  // Tested here as well as in LoopedWorldId, so early passes need no manager and log no warning.
  if (loop < 3) return worldId;
  GameModeDataManager* manager = GameModeDataManager::instance();
  // A missing manager and a missing mode both end up as a null modeData, so the single check below
  // covers the two cases.
  IGameModeData* modeData = manager ? manager->GetGameModeData(mode) : nullptr;
  if (!modeData) {
    // Without the mode's worlds there is nothing to count back from.
    engine::Log::Warning("Analytics - no mode data for {}; world id {} reported as it is", GameModeName(mode), worldId);
    return worldId;
  }
  // The world count is read on each call, so a change in the number of authored worlds also
  // changes the ids reported from loop 3 on.
  return LoopedWorldId(worldId, loop, static_cast<int>(modeData->GetWorlds().size()));
}

bool YandexAnalyticsController::NetworkReachable() { return NetworkStatus::IsReachable(); }

// The level number is sent twice, as a number and inside a name: 4 goes out as 4 and as "level_4".
// The difficulty is the constant "normal" in all level and stage events.
void YandexAnalyticsController::LevelStart(int levelNumber, int levelCount, const std::string& levelType,
                                           const std::string& gameMode, int /*worldId*/, int lvlLoop,
                                           const std::string& /*startType*/) {
  engine::Log::Info("Analytics - Level Start: " + std::to_string(levelNumber) + " " + std::to_string(levelCount));
  Report("level_start", {{"level_number", levelNumber},
                         {"level_name", LevelName(levelNumber)},
                         {"level_count", levelCount},
                         {"level_loop", lvlLoop},
                         {"level_diff", "normal"},
                         {"level_type", ToLower(levelType)},
                         {"game_mode", ToLower(gameMode)}});
  // Comes last, so the event just reported is included in what is sent.
  ForceSend();
}

// Adds the outcome to the fields of a level start. contract_number carries worldId exactly as
// given, so a caller that wants the looped id must get it from GetLoopedWorldIdForMode first. No
// counter is reset here.
void YandexAnalyticsController::LevelFinish(int levelNumber, const std::string& result, int time,
                                            const std::string& skinName, int progress, int levelCount,
                                            const std::string& levelType, const std::string& gameMode, int worldId,
                                            int lvlLoop, int skipNum) {
  engine::Log::Info("Analytics - Level Finish: " + std::to_string(levelNumber) + " " + std::to_string(levelCount));
  Report("level_finish", {{"contract_number", worldId},
                          {"result", ToLower(result)},
                          {"time", time},
                          {"skin_name", ToLower(skinName)},
                          {"progress", progress},
                          {"level_number", levelNumber},
                          {"level_name", LevelName(levelNumber)},
                          {"level_count", levelCount},
                          {"level_loop", lvlLoop},
                          {"level_diff", "normal"},
                          {"level_type", ToLower(levelType)},
                          {"game_mode", ToLower(gameMode)},
                          {"skipped_amount", skipNum}});
  ForceSend();
}

// Carries both the stage and the level it belongs to: stage 3 of level 2 sends "stage_3" and
// "level_2" beside the plain numbers.
void YandexAnalyticsController::StageStart(int levelNumber, int levelCount, const std::string& levelType,
                                           const std::string& gameMode, int stageNumber, int stageCount, int lvlLoop) {
  engine::Log::Info("Analytics - Stage Start: " + std::to_string(levelNumber) + " " + std::to_string(levelCount));
  Report("stage_start", {{"stage_number", stageNumber},
                         {"stage_name", StageName(stageNumber)},
                         {"stage_count", stageCount},
                         {"level_number", levelNumber},
                         {"level_name", LevelName(levelNumber)},
                         {"level_count", levelCount},
                         {"level_loop", lvlLoop},
                         {"level_diff", "normal"},
                         {"level_type", ToLower(levelType)},
                         {"game_mode", ToLower(gameMode)}});
  ForceSend();
}

// The time and skip count are taken from the arguments, so a caller that uses the mode's counters
// must read them before resetting them. Many neighbouring parameters are ints, such as time and
// progress, and swapping two of them still compiles.
void YandexAnalyticsController::StageFinish(int levelNumber, const std::string& result, int time, int progress,
                                            int levelCount, const std::string& levelType, const std::string& gameMode,
                                            int stageNumber, int stageCount, int lvlLoop, int skipped) {
  engine::Log::Info("Analytics - Stage Finish: " + std::to_string(levelNumber) + " " + std::to_string(levelCount));
  Report("stage_finish", {{"stage_number", stageNumber},
                          {"stage_name", StageName(stageNumber)},
                          {"stage_count", stageCount},
                          {"level_number", levelNumber},
                          {"result", ToLower(result)},
                          {"time", time},
                          {"progress", progress},
                          {"level_name", LevelName(levelNumber)},
                          {"level_count", levelCount},
                          {"level_loop", lvlLoop},
                          {"level_diff", "normal"},
                          {"level_type", ToLower(levelType)},
                          {"game_mode", ToLower(gameMode)},
                          {"skipped", skipped}});
  ForceSend();
}

// Shared by the three advertising steps. The connection state is read when the event is reported,
// so it describes that moment and not the time of a later flush.
void YandexAnalyticsController::AdEvent(const std::string& eventName, const std::string& adType,
                                        const std::string& placement, const std::string& result) {
  AnalyticsServices::AppMetrica().ReportEvent(ToLower(eventName), {{"ad_type", ToLower(adType)},
                                                                   {"placement", ToLower(placement)},
                                                                   {"result", ToLower(result)},
                                                                   {"connection", NetworkReachable()}});
}

// The log keeps the placement's original case, while the event carries it in lower case.
void YandexAnalyticsController::AdsAvailable(const std::string& adType, const std::string& placement,
                                             const std::string& result) {
  engine::Log::Info("Placement: " + placement);
  engine::Log::Info("[ADS] video_ads_available");
  AdEvent("video_ads_available", adType, placement, result);
}

void YandexAnalyticsController::AdsStarted(const std::string& adType, const std::string& placement,
                                           const std::string& result) {
  engine::Log::Info("[ADS] video_ads_started");
  AdEvent("video_ads_started", adType, placement, result);
}

void YandexAnalyticsController::AdsWatched(const std::string& adType, const std::string& placement,
                                           const std::string& result) {
  engine::Log::Info("[ADS] video_ads_watch");
  AdEvent("video_ads_watch", adType, placement, result);
}

void YandexAnalyticsController::SkinUnlock(const std::string& skinName, const std::string& unlockType) {
  Report("skin_unlock", {{"skin_name", ToLower(skinName)}, {"unlock_type", ToLower(unlockType)}});
}

void YandexAnalyticsController::RateUs(bool result) {
  // The answer becomes one of two ratings: true sends 5 and false sends 1, with nothing in
  // between.
  Report("rate_us", {{"show_reason", "new_player"}, {"rate_result", result ? 5 : 1}});
}

// Public, so a caller can also flush after ad, skin or rating events, which do not do it
// themselves.
void YandexAnalyticsController::ForceSend() { AnalyticsServices::AppMetrica().SendBuffer(); }
