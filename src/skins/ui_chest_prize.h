#pragma once
// The revealed prize of an opened chest: a skin icon or an amount of coins.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class IChestPrize;

class UI_ChestPrize : public engine::Component {
 public:
  engine::Ref<engine::GameObject> coinsPrize;
  engine::Ref<engine::GameObject> skinsPrize;
  engine::Ref<engine::Image> skinIconImage;
  engine::Ref<engine::Text> coinsAmountText;

  void Initialize(const IChestPrize& prize);
};
