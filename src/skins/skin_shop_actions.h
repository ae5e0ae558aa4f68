#pragma once
// Events of the skins interface: a chest of the chest shop has opened, the player picked an
// outfit in the wardrobe.
#include "engine/core/event.h"

class UI_PrizeChest;
struct SkinData;

class SkinShopActions {
 public:
  static engine::Event<UI_PrizeChest*> onChestOpen;
};

class OutfitsActions {
 public:
  static engine::Event<SkinData*> onOutfitSelected;
};
