#pragma once
// The chest shop offered at the end of some worlds: one chest holds a skin the player lacks, the
// others coins. The first pick is free; every further chest costs a rewarded video.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class CanvasPanelAnimation;
class IChestPrize;
class UI_ChestShop;
class UI_PrizeChest;

struct ChestsShopData {
  std::vector<int> coinsPrizes{100, 300};  // one coin chest each
  int CoinsPanels() const { return static_cast<int>(coinsPrizes.size()); }
};

class ChestsShop : public engine::Component {
 public:
  ChestsShopData skinsShopData;
  engine::Ref<UI_ChestShop> skinShopUI;

  // Whether the world just completed earns the shop (levelsCompleted already counts it).
  static bool CanBeShown();
  // The pacing rule alone: levelsCompleted - after, truncated remainder by ratio, equal to 0.
  static bool IsShopTurn(int levelsCompleted, int shopPanelAfter, int shopPanelRatio);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void CloseShop();

 private:
  std::vector<std::shared_ptr<IChestPrize>> MakePrizes() const;
  void OnChestOpen(UI_PrizeChest* chest);
  engine::Ref<CanvasPanelAnimation> panelAnimation_;
};
