#pragma once
// The main menu: play (Standard at the last unlocked level), the mode panel, the level picker,
// the skins panel (the menu buttons hide while it is open) and the options panel.
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class MainMenuController : public engine::Component {
 public:
  // Set before the menu loads to come back straight to the mode panel; cleared when used.
  static inline bool openModes = false;

  engine::TemplateRef newLevelsPopUp;
  engine::TemplateRef modePanel;
  engine::TemplateRef skinsPanel;
  engine::TemplateRef levelPicker;
  engine::TemplateRef optionsPanel;
  engine::Ref<engine::CanvasGroup> buttonsCanvasGroup;
  std::vector<engine::Ref<engine::GameObject>> objectsToDeactivateOnSkinShopMenu;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnPlayButtonPressed();
  void GameModeButtonClicked();
  void OnSkinsMenuButtonPressed();
  void OnLevelsButtonPressed();
  void OnOptionsButtonPressed();
  void HideMenuButtons();
  void ShowMenuButtons();

 private:
  void TweenButtons(float to);
  engine::TweenHandle buttonsTween_;
};
