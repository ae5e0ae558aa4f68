/*
 * Owns a list of listeners and repeats each report to them in a plain loop before returning to the
 * caller. With an empty list a report does nothing. Since the class is itself a listener, it can
 * stand wherever one is expected.
 */
#include "analytics/analytics_listeners_compact.h"

void AnalyticsListenersCompact::AddListener(std::unique_ptr<IAnalyticsListener> listener) {
  // This null check lets the loops below dereference each entry unchecked. Ownership moves into
  // the list.
  if (listener) analyticsListeners.push_back(std::move(listener));
}

void AnalyticsListenersCompact::OnLevelStarted(GameMode gameMode, int worldId, int levelId) {
  for (auto& l : analyticsListeners) l->OnLevelStarted(gameMode, worldId, levelId);
}

void AnalyticsListenersCompact::OnLevelFailed(GameMode gameMode, int worldId, int levelId) {
  for (auto& l : analyticsListeners) l->OnLevelFailed(gameMode, worldId, levelId);
}

void AnalyticsListenersCompact::OnLevelFinished(GameMode gameMode, int worldId, int levelId) {
  for (auto& l : analyticsListeners) l->OnLevelFinished(gameMode, worldId, levelId);
}

void AnalyticsListenersCompact::OnLevelSkipped(GameMode gameMode, int worldId, int levelId) {
  for (auto& l : analyticsListeners) l->OnLevelSkipped(gameMode, worldId, levelId);
}

void AnalyticsListenersCompact::OnSkinPanelShowed() {
  for (auto& l : analyticsListeners) l->OnSkinPanelShowed();
}

void AnalyticsListenersCompact::OnChestOpenByAd() {
  for (auto& l : analyticsListeners) l->OnChestOpenByAd();
}
