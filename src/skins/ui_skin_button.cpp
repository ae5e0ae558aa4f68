/*
 * Keeps one wardrobe slot in step with the skin being worn. Initialize binds the slot to a skin
 * and draws it; a press only raises onOutfitSelected and leaves the look alone. The slot redraws
 * when the manager's OnSkinEquipped event arrives, which it hears only while enabled.
 */
#include "skins/ui_skin_button.h"

#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "skins/skin_shop_actions.h"
#include "skins/skins_manager.h"

void UI_SkinButton::OnEnable() {
  if (SkinsManager* skins = SkinsManager::instance()) skins->OnSkinEquipped.Subscribe(this, &UI_SkinButton::OnSkinEquipped);
}

void UI_SkinButton::OnDisable() {
  if (SkinsManager* skins = SkinsManager::instance())
    skins->OnSkinEquipped.Unsubscribe(this, &UI_SkinButton::OnSkinEquipped);
}

void UI_SkinButton::Initialize(SkinData* skin, bool isEquiped) {
  skinData = skin;
  if (!skin) return;
  if (unlockedIconImage) unlockedIconImage->sprite = skin->unlockedIcon;
  if (lockedIconImage) lockedIconImage->sprite = skin->lockedIcon;
  ShowState(isEquiped);
}

void UI_SkinButton::OnOutfitSelected() {
  if (skinData) OutfitsActions::onOutfitSelected.Raise(skinData);
}

// If slot A is worn and the skin of slot B is equipped, B matches by id and becomes worn, A falls
// into the second branch and is released, and the other slots stay as they are.
void UI_SkinButton::OnSkinEquipped(SkinData* skin) {
  if (!skinData || !skin) return;
  if (skin->id == skinData->id) {
    ShowState(true);
  } else if (isActive) {
    ShowState(false);
  }
}

void UI_SkinButton::ShowState(bool worn) {
  isActive = worn;
  const bool owned = skinData && skinData->isUnlocked;
  // Worn is tested before owned, so a worn skin gets the active background.
  if (backgroundImage)
    backgroundImage->sprite = worn ? activeBackground : owned ? unlockedBackground : lockedBackground;
  const bool showUnlocked = worn || owned;
  if (unlockedIconImage) unlockedIconImage->gameObject()->SetActive(showUnlocked);
  if (lockedIconImage) lockedIconImage->gameObject()->SetActive(!showUnlocked);
  if (button) button->SetInteractable(owned && !worn);
}
