/*
 * Translates game reports into two kinds of event for one sink. Start, finish and fail become
 * progression events that differ in their status, while skips, the skin panel and chest openings
 * become design events identified by a single string.
 */
#include "analytics/ga_analytics_listener.h"

#include <fmt/format.h>

#include <string>

#include "analytics/analytics_services.h"

namespace {

void Progression(const char* status, GameMode mode, int worldId, int levelId) {
  // Both ids are sent as text, whereas the value of a design event stays a number.
  AnalyticsServices::GameAnalytics().ReportEvent("progression", {{"status", status},
                                                                 {"progression01", GameModeName(mode)},
                                                                 {"progression02", std::to_string(worldId)},
                                                                 {"progression03", std::to_string(levelId)}});
}

// Leaves the value field out altogether, which is not the same as sending a value of 0.
void Design(const std::string& eventId) {
  AnalyticsServices::GameAnalytics().ReportEvent("design", {{"event_id", eventId}});
}

void Design(const std::string& eventId, double value) {
  AnalyticsServices::GameAnalytics().ReportEvent("design", {{"event_id", eventId}, {"value", value}});
}

}  // namespace

void GAAnaliticsListener::OnLevelStarted(GameMode gameMode, int worldId, int levelId) {
  Progression("start", gameMode, worldId, levelId);
}

void GAAnaliticsListener::OnLevelFinished(GameMode gameMode, int worldId, int levelId) {
  Progression("complete", gameMode, worldId, levelId);
}

void GAAnaliticsListener::OnLevelFailed(GameMode gameMode, int worldId, int levelId) {
  Progression("fail", gameMode, worldId, levelId);
}

void GAAnaliticsListener::OnLevelSkipped(GameMode gameMode, int worldId, int levelId) {
  // A skip has no progression status here, so its details are packed into the event id: Bombs,
  // world 2, level 1 gives "LevelSkipped: GameMode: Bombs World: 2 Level: 1".
  Design(fmt::format("LevelSkipped: GameMode: {0} World: {1} Level: {2}", GameModeName(gameMode), worldId, levelId));
}

void GAAnaliticsListener::OnSkinPanelShowed() { Design("SkinsPanelShowed", 1.0); }

void GAAnaliticsListener::OnChestOpenByAd() { Design("ChestOpenByAd", 1.0); }
