/*
 * Declares the interface through which level, skin-panel and chest events are reported without
 * knowing the receiver; a concrete listener must define all six reports.
 */
#pragma once
// Receivers of level progression reports (one per outside service).
#include "core/game_mode.h"

class IAnalyticsListener {
 public:
  // Virtual because listeners are owned and deleted through a unique_ptr to this interface.
  virtual ~IAnalyticsListener() = default;
  virtual void OnLevelStarted(GameMode gameMode, int worldId, int levelId) = 0;
  virtual void OnLevelFailed(GameMode gameMode, int worldId, int levelId) = 0;
  virtual void OnLevelFinished(GameMode gameMode, int worldId, int levelId) = 0;
  virtual void OnLevelSkipped(GameMode gameMode, int worldId, int levelId) = 0;
  virtual void OnSkinPanelShowed() = 0;
  virtual void OnChestOpenByAd() = 0;
};
