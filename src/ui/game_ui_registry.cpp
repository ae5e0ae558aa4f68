#include "ui/game_ui_registry.h"

#include "engine/assets/component_registration.h"
#include "ui/character_preview_image.h"
#include "ui/end_panels_registry.h"
#include "ui/menu_buttons.h"
#include "ui/mode_icons.h"
#include "ui/panels_registry.h"
#include "ui/restart_button.h"
#include "ui/ui_current_level.h"

void RegisterGameUiComponents() {
  using namespace engine;
  RegisterComponent<CharacterPreviewImage>("CharacterPreviewImage")
      .Base<Graphic>()
      .Field("character", &CharacterPreviewImage::character)
      .Field("unitsPerHeight", &CharacterPreviewImage::unitsPerHeight);
  RegisterComponent<MainMenuPlayButton>("MainMenuPlayButton").Operation("Play", &MainMenuPlayButton::Play);
  RegisterComponent<BackToMenuButton>("BackToMenuButton").Operation("BackToMenu", &BackToMenuButton::BackToMenu);
  RegisterComponent<RestartButton>("RestartButton").Operation("OnRestart", &RestartButton::OnRestart);
  RegisterComponent<UI_CurrentLevel>("UI_CurrentLevel");
  RegisterPanelComponents();
  RegisterEndPanelComponents();
  RegisterModeIcons();
}
