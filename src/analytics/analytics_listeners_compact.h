#pragma once
// A fan-out listener: each report goes to every listener added, in the order they were added.
#include <memory>
#include <vector>

#include "analytics/analytics_listener.h"

class AnalyticsListenersCompact : public IAnalyticsListener {
 public:
  // A null listener is ignored.
  void AddListener(std::unique_ptr<IAnalyticsListener> listener);
  int Count() const { return static_cast<int>(analyticsListeners.size()); }

  void OnLevelStarted(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelFailed(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelFinished(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelSkipped(GameMode gameMode, int worldId, int levelId) override;
  void OnSkinPanelShowed() override;
  void OnChestOpenByAd() override;

 private:
  std::vector<std::unique_ptr<IAnalyticsListener>> analyticsListeners;
};
