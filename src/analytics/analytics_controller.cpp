/*
 * Each static report passes its arguments unchanged to one shared listener, which the factory
 * builds as a fan-out holding a single game-analytics receiver. A further receiver is added in the
 * factory and needs no change in the report methods.
 */
#include "analytics/analytics_controller.h"

#include "analytics/analytics_listeners_compact.h"
#include "analytics/ga_analytics_listener.h"

std::unique_ptr<IAnalyticsListener> AnalyticsListenerFactory::Create() {
  auto compact = std::make_unique<AnalyticsListenersCompact>();
  compact->AddListener(std::make_unique<GAAnaliticsListener>());
  return compact;
}

IAnalyticsListener& AnalyticsController::listener() {
  // A function-local static, so the factory runs once, at the first report, and later reports
  // reuse the same listener.
  static std::unique_ptr<IAnalyticsListener> listener = AnalyticsListenerFactory::Create();
  return *listener;
}

void AnalyticsController::OnLevelStarted(GameMode mode, int worldId, int levelId) {
  listener().OnLevelStarted(mode, worldId, levelId);
}

void AnalyticsController::OnLevelFailed(GameMode mode, int worldId, int levelId) {
  listener().OnLevelFailed(mode, worldId, levelId);
}

void AnalyticsController::OnLevelFinished(GameMode mode, int worldId, int levelId) {
  listener().OnLevelFinished(mode, worldId, levelId);
}

void AnalyticsController::OnLevelSkipped(GameMode mode, int worldId, int levelId) {
  listener().OnLevelSkipped(mode, worldId, levelId);
}

void AnalyticsController::SkinPanelShowed() { listener().OnSkinPanelShowed(); }

void AnalyticsController::OnChestOpenByAd() { listener().OnChestOpenByAd(); }
