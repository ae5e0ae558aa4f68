/*
 * Fills in the opened mode's name and fades the panel in, then handles its two ways out: the
 * button loads the main menu, and back fades the panel away.
 */
#include "ui/mode_unlocked_panel_controller.h"

#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"
#include "localisation/language_controller.h"
#include "ui/canvas_panel_animation.h"

void ModeUnlockedPanelController::Awake() {
  // An animation set beforehand is kept; otherwise the one on this object is used.
  if (!panelAnimation) panelAnimation = gameObject()->GetComponent<CanvasPanelAnimation>();
  LanguageController* texts = LanguageController::instance();
  if (gameModeName && texts) {
    const std::string key = "Mode_" + GameModeName(gameMode);  // "Mode_Bombs"
    gameModeName->text = texts->GetString(key);
  }
}

void ModeUnlockedPanelController::Start() {
  if (panelAnimation) panelAnimation->FadeIn();
}

void ModeUnlockedPanelController::OnGoToModeButtonPressed() { LoadingCanvasController::LoadScene(Scenes::MAIN_MENU); }

void ModeUnlockedPanelController::OnBackAction() {
  // While the panel isn't interactable, a back press is dropped.
  if (panelAnimation && panelAnimation->Interactable()) panelAnimation->FadeOut();
}
