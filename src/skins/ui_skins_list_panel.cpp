/*
 * Fills the wardrobe with a button for each skin and turns presses into equipping. Start creates
 * the buttons and then fades the panel in. A pressed button raises onOutfitSelected, which
 * OnOutfitSelected passes to the manager; the buttons redraw from the manager's own event, not
 * from here. OnBackAction starts the fade-out and announces the closing.
 */
#include "skins/ui_skins_list_panel.h"

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"
#include "skins/skin_shop_actions.h"
#include "skins/skins_manager.h"
#include "skins/ui_skin_button.h"
#include "ui/canvas_panel_animation.h"
#include "ui/end_panel_entrance.h"

engine::Event<> UI_SkinsListPanel::onPanelClosed{"onPanelClosed"};

void UI_SkinsListPanel::Awake() {
  // A reference set in the template wins; the lookup on this object is only a fallback.
  if (!panelAnimation) panelAnimation = gameObject()->GetComponent<CanvasPanelAnimation>();
  character_ = end_panel_entrance::SpawnCharacter(characterPreviewPrefab, gameObject());
}

void UI_SkinsListPanel::Start() {
  SkinsManager* skins = SkinsManager::instance();
  if (skins && contentRect) {
    const SkinData* current = skins->CurrentSkin();
    for (int i = 0; i < skins->SkinsAmount(); ++i) {
      // Must stay a reference: the button keeps this address, and a local copy would be gone after
      // the loop step.
      SkinData& skin = skins->SkinsListData()[i];
      engine::GameObject* made = buttonPrefab.Instantiate(contentRect->transform());
      // With no current skin, no button is marked as worn.
      if (auto* button = made ? made->GetComponentInChildren<UI_SkinButton>(true) : nullptr)
        button->Initialize(&skin, current && skin.id == current->id);
    }
  }
  if (CanvasPanelAnimation* animation = panelAnimation.get()) animation->FadeIn();
}

void UI_SkinsListPanel::OnEnable() { OutfitsActions::onOutfitSelected.Subscribe(this, &UI_SkinsListPanel::OnOutfitSelected); }

void UI_SkinsListPanel::OnDisable() {
  OutfitsActions::onOutfitSelected.Unsubscribe(this, &UI_SkinsListPanel::OnOutfitSelected);
}

void UI_SkinsListPanel::OnDestroy() {
  if (engine::GameObject* character = character_.get()) engine::Destroy(character);
}

void UI_SkinsListPanel::OnOutfitSelected(SkinData* skin) {
  // Equipping saves the choice and re-dresses every character that wears the skin.
  if (SkinsManager* skins = SkinsManager::instance()) skins->EquipSkin(skin);
}

void UI_SkinsListPanel::OnBackAction() {
  CanvasPanelAnimation* animation = panelAnimation.get();
  // Only a fully shown panel closes: a back press during the fade-in is ignored.
  if (!animation || !animation->Interactable()) return;
  animation->FadeOut();
  // Raised as the fade-out begins, so listeners act while the panel is still visible.
  onPanelClosed.Raise();
}
