#pragma once
// Level progression for the game-analytics service: progression events with the levels
// (mode name, world id, level id) and a few design events.
//
// Lines in "analytics_gameanalytics.jsonl":
//   {"event":"progression","params":{"status":"start","progression01":"Bombs","progression02":"2","progression03":"1"}}
//   {"event":"design","params":{"event_id":"SkinsPanelShowed","value":1.0}}
#include "analytics/analytics_listener.h"

class GAAnaliticsListener : public IAnalyticsListener {
 public:
  void OnLevelStarted(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelFailed(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelFinished(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelSkipped(GameMode gameMode, int worldId, int levelId) override;
  void OnSkinPanelShowed() override;
  void OnChestOpenByAd() override;
};
