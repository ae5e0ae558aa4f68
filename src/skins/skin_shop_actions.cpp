/*
 * Defines the two static events, each constructed with its own name.
 */
#include "skins/skin_shop_actions.h"

engine::Event<UI_PrizeChest*> SkinShopActions::onChestOpen{"onChestOpen"};
engine::Event<SkinData*> OutfitsActions::onOutfitSelected{"onOutfitSelected"};
