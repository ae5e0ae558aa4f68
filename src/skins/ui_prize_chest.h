#pragma once
// One chest of the chest shop: closed (free, or behind a rewarded video), opening, then open on
// its prize.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/coroutine.h"
#include "skins/chest_prize.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class GetTranslatedText;
class UI_ChestPrize;

class UI_PrizeChest : public engine::Component {
 public:
  static constexpr float OPENING_TIME = 0.25f;

  engine::Ref<engine::GameObject> lockedChest;
  engine::Ref<engine::GameObject> lockedChestAdsPrice;
  engine::Ref<GetTranslatedText> lockedChestAdsText;
  engine::Ref<engine::GameObject> openingChest;
  engine::Ref<UI_ChestPrize> chestPrize;
  // The chest's own button; offline, a video chest cannot be pressed.
  engine::Ref<engine::Button> button;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void SetPrize(std::shared_ptr<IChestPrize> value) { prize_ = std::move(value); }
  void SetOpenType(OpenType type);
  void OnChestPressed();
  // Opens whatever the chest's type.
  void Open();

  bool IsOpen() const { return isOpen_; }
  IChestPrize* Prize() const { return prize_.get(); }
  OpenType GetOpenType() const { return openType_; }

 private:
  void OnRewardedAdWatched();
  void ShowBadgeText(bool reachable);
  engine::Coroutine Opening();

  std::shared_ptr<IChestPrize> prize_;
  OpenType openType_ = OpenType::Free;
  bool isOpen_ = false;
  std::string badgeKey_;  // the badge's own text key, shown while online
  int badgeReachable_ = -1;  // what the badge shows now: -1 not drawn yet, 0 offline, 1 online
};
