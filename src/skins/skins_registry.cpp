/*
 * Binds names to the skins components, their fields and their operations. RegisterSkinComponents
 * is the one entry point: it registers the character parts itself, calls the helpers for the chest
 * shop and the wardrobe, then adds the sprites that need no catalogue. The catalogue's own icons
 * come later, from SkinsManager::Awake, once the list is loaded. Anything that refers to a
 * component by name depends on these strings, so a renamed C++ member should keep its string.
 */
#include "skins/skins_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "skins/character_skin.h"
#include "engine/render/rig_piece_renderer.h"
#include "skins/chests_shop.h"
#include "skins/skin_element.h"
#include "skins/skin_sprites.h"
#include "skins/ui_chest_prize.h"
#include "skins/ui_chest_shop.h"
#include "skins/ui_chest_shop_animation.h"
#include "skins/ui_prize_chest.h"
#include "skins/ui_skin_button.h"
#include "skins/ui_skins_list_panel.h"
#include "localisation/get_translated_text.h"
#include "ui/canvas_panel_animation.h"

namespace {

void RegisterChestShop() {
  using namespace engine;
  // A plain struct, so it is registered as a record rather than a component; ChestsShop holds one
  // in its skinsShopData field.
  RegisterRecord<ChestsShopData>("ChestsShopData").Field("coinsPrizes", &ChestsShopData::coinsPrizes);
  // panelAnimation_ is not a field because Awake fetches it from the same game object. CloseShop
  // is the one operation; the rest of the shop runs from its lifecycle methods and the onChestOpen
  // event.
  RegisterComponent<ChestsShop>("ChestsShop")
      .Field("skinsShopData", &ChestsShop::skinsShopData)
      .Field("skinShopUI", &ChestsShop::skinShopUI)
      .Operation("CloseShop", &ChestsShop::CloseShop);
  // The prizes are not set here: ChestsShop::Start passes them to SpawnChests at run time.
  // OnAllChestOpen can be invoked by name, and ChestsShop also calls it directly after the last
  // chest.
  RegisterComponent<UI_ChestShop>("UI_ChestShop")
      .Field("chestsContent", &UI_ChestShop::chestsContent)
      .Field("chestPrefab", &UI_ChestShop::chestPrefab)
      .Field("bestPrizeIcon", &UI_ChestShop::bestPrizeIcon)
      .Field("characterPreviewPrefab", &UI_ChestShop::characterPreviewPrefab)
      .Field("continueText", &UI_ChestShop::continueText)
      .Operation("OnAllChestOpen", &UI_ChestShop::OnAllChestOpen);
  // Neither the prize nor the open type is a field; ChestsShop reads them through Prize() and
  // GetOpenType() when a chest opens.
  RegisterComponent<UI_PrizeChest>("UI_PrizeChest")
      .Field("lockedChest", &UI_PrizeChest::lockedChest)
      .Field("lockedChestAdsPrice", &UI_PrizeChest::lockedChestAdsPrice)
      .Field("lockedChestAdsText", &UI_PrizeChest::lockedChestAdsText)
      .Field("openingChest", &UI_PrizeChest::openingChest)
      .Field("chestPrize", &UI_PrizeChest::chestPrize)
      .Field("button", &UI_PrizeChest::button)
      .Operation("OnChestPressed", &UI_PrizeChest::OnChestPressed)
      .Operation("Open", &UI_PrizeChest::Open);
  RegisterComponent<UI_ChestPrize>("UI_ChestPrize")
      .Field("coinsPrize", &UI_ChestPrize::coinsPrize)
      .Field("skinsPrize", &UI_ChestPrize::skinsPrize)
      .Field("skinIconImage", &UI_ChestPrize::skinIconImage)
      .Field("coinsAmountText", &UI_ChestPrize::coinsAmountText);
  RegisterComponent<UI_ChestShopAnimation>("UI_ChestShopAnimation")
      .Field("fadeCanvasGroup", &UI_ChestShopAnimation::fadeCanvasGroup)
      .Field("bestPrizeRect", &UI_ChestShopAnimation::bestPrizeRect)
      .Field("chestsContentRect", &UI_ChestShopAnimation::chestsContentRect)
      .Field("closePanelRect", &UI_ChestShopAnimation::closePanelRect)
      .Operation("FadeIn", &UI_ChestShopAnimation::FadeIn)
      .Operation("FadeOut", &UI_ChestShopAnimation::FadeOut);
}

void RegisterSkinsPanel() {
  using namespace engine;
  RegisterComponent<UI_SkinsListPanel>("UI_SkinsListPanel")
      .Field("contentRect", &UI_SkinsListPanel::contentRect)
      .Field("buttonPrefab", &UI_SkinsListPanel::buttonPrefab)
      .Field("panelAnimation", &UI_SkinsListPanel::panelAnimation)
      .Field("characterPreviewPrefab", &UI_SkinsListPanel::characterPreviewPrefab)
      .Operation("OnBackAction", &UI_SkinsListPanel::OnBackAction);
  // OnOutfitSelected is the button's own operation, distinct from the event
  // OutfitsActions::onOutfitSelected.
  RegisterComponent<UI_SkinButton>("UI_SkinButton")
      .Field("backgroundImage", &UI_SkinButton::backgroundImage)
      .Field("unlockedIconImage", &UI_SkinButton::unlockedIconImage)
      .Field("lockedIconImage", &UI_SkinButton::lockedIconImage)
      .Field("button", &UI_SkinButton::button)
      .Field("lockedBackground", &UI_SkinButton::lockedBackground)
      .Field("unlockedBackground", &UI_SkinButton::unlockedBackground)
      .Field("activeBackground", &UI_SkinButton::activeBackground)
      .Operation("OnOutfitSelected", &UI_SkinButton::OnOutfitSelected);
}

}  // namespace

void RegisterSkinComponents() {
  using namespace engine;
  // Has no fields, since it finds its setter by itself in Awake.
  RegisterComponent<SkinElement>("SkinElement");
  RegisterComponent<SpriteMeshInstanceSkinElement>("SpriteMeshInstanceSkinElement")
      .Field("spriteMesh", &SpriteMeshInstanceSkinElement::spriteMesh);
  // The names in frames must match atlas piece names, because Set looks each one up with Find. The
  // current frame atlas is run-time state and stays unregistered.
  RegisterComponent<SpriteMeshAnimationSkinElement>("SpriteMeshAnimationSkinElement")
      .Field("frames", &SpriteMeshAnimationSkinElement::frames)
      .Field("spriteMeshInstance", &SpriteMeshAnimationSkinElement::spriteMeshInstance);
  RegisterComponent<CharacterSkin>("CharacterSkin")
      .Field("skinElements", &CharacterSkin::skinElements)
      .Operation("EquipCurrentSkinSet", &CharacterSkin::EquipCurrentSkinSet)
      .Operation("SetBeaten", &CharacterSkin::SetBeaten)
      .Operation("SetBurned", &CharacterSkin::SetBurned)
      .Operation("SetElectrocuted", &CharacterSkin::SetElectrocuted);
  RegisterChestShop();
  RegisterSkinsPanel();
  // Needs no SkinsManager: this only stores callbacks under their names, and the drawing happens
  // later.
  RegisterSkinSprites();
}
