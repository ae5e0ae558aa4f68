/*
 * Runs the main menu: each button either starts Standard mode or instantiates a panel from its
 * template. The skins panel is the special case, as the menu buttons fade out when it opens and
 * return on its static onPanelClosed event, which is subscribed only while this component is
 * enabled.
 */
#include "ui/main_menu_controller.h"

#include "audio/audio_controller.h"
#include "core/game_mode.h"
#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "skins/ui_skins_list_panel.h"
#include "ui/mode_starter.h"
#include "ui/ui_level_picker.h"

namespace {
constexpr float kButtonsFadeSeconds = 0.3f;
}

void MainMenuController::Awake() {
  if (!openModes) return;
  // Cleared before the panel opens, so the next menu load starts on the plain menu unless the flag
  // is set again.
  openModes = false;
  GameModeButtonClicked();
}

void MainMenuController::OnEnable() { UI_SkinsListPanel::onPanelClosed.Subscribe(this, &MainMenuController::ShowMenuButtons); }

void MainMenuController::OnDisable() {
  // Has to mirror OnEnable, because the event is static and outlives this menu.
  UI_SkinsListPanel::onPanelClosed.Unsubscribe(this, &MainMenuController::ShowMenuButtons);
}

void MainMenuController::Start() {
  if (AudioController::instance) AudioController::instance->TransitionToMenuSnapshoot();
}

void MainMenuController::OnPlayButtonPressed() { StartModeAtLastUnlockedLevel(GameMode::Standard, newLevelsPopUp); }

void MainMenuController::GameModeButtonClicked() {
  if (modePanel.IsSet()) modePanel.Instantiate();
}

void MainMenuController::OnSkinsMenuButtonPressed() {
  if (skinsPanel.IsSet()) skinsPanel.Instantiate();
  HideMenuButtons();
}

void MainMenuController::OnLevelsButtonPressed() {
  engine::GameObject* picker = levelPicker.IsSet() ? levelPicker.Instantiate() : nullptr;
  // The picker has to be told its mode after it is instantiated; a template without a
  // UI_LevelPicker on its root is left uninitialised.
  if (auto* view = picker ? picker->GetComponent<UI_LevelPicker>() : nullptr) view->InitializeLevelPicker(GameMode::Standard);
}

void MainMenuController::OnOptionsButtonPressed() {
  if (optionsPanel.IsSet()) optionsPanel.Instantiate();
}

void MainMenuController::HideMenuButtons() {
  for (const auto& object : objectsToDeactivateOnSkinShopMenu)
    if (object) object->SetActive(false);
  TweenButtons(0.0f);
}

void MainMenuController::ShowMenuButtons() {
  for (const auto& object : objectsToDeactivateOnSkinShopMenu)
    if (object) object->SetActive(true);
  TweenButtons(1.0f);
}

void MainMenuController::TweenButtons(float to) {
  engine::CanvasGroup* group = buttonsCanvasGroup.get();
  if (!group) return;
  // Stops a fade still running, so that two tweens do not write the same alpha. The new one reads
  // its start from the group: showing again at alpha 0.4 goes from 0.4 to 1.
  buttonsTween_.Kill();
  // The lambdas hold a Ref and not the raw pointer, so they can notice that the group is gone.
  engine::Ref<engine::CanvasGroup> ref(group);
  // Touches reach the buttons only while they are more than half visible.
  auto& tween = engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                                   [ref](float v) {
                                     if (!ref) return;
                                     ref->alpha = v;
                                     ref->interactable = v > 0.5f;
                                   },
                                   to, kButtonsFadeSeconds);
  tween.SetEase(engine::Ease::InOutQuad).SetLink(this);
  buttonsTween_ = tween.handle();
}
