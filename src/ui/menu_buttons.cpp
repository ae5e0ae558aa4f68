#include "ui/menu_buttons.h"

#include "core/game_controller.h"
#include "core/gameplay_helper.h"
#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "engine/object/engine.h"
#include "levels/game_progress.h"

void BackToMenuButton::BackToMenu() {
  // In the game room the level controller reports the leave and saves before the menu loads.
  if (auto* controller = engine::Engine::Current().FindObjectOfType<GameController>()) {
    controller->OnBackToMenu();
    return;
  }
  LoadingCanvasController::LoadScene(Scenes::MAIN_MENU);
}
