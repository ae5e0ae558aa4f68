#pragma once
// The entry point for level progression reports; forwards each one to the listeners the build
// creates (AnalyticsListenerFactory), made on first use and kept for the rest of the process.
#include <memory>

#include "analytics/analytics_listener.h"

class AnalyticsListenerFactory {
 public:
  // The listeners of this build: the game-analytics one.
  static std::unique_ptr<IAnalyticsListener> Create();
};

class AnalyticsController {
 public:
  AnalyticsController() = delete;

  // The level controller gives the in-world level id at start, the absolute id otherwise.
  static void OnLevelStarted(GameMode mode, int worldId, int levelId);
  static void OnLevelFailed(GameMode mode, int worldId, int levelId);
  static void OnLevelFinished(GameMode mode, int worldId, int levelId);
  static void OnLevelSkipped(GameMode mode, int worldId, int levelId);
  static void SkinPanelShowed();
  static void OnChestOpenByAd();

 private:
  static IAnalyticsListener& listener();
};
