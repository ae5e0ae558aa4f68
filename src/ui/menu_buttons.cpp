#include "ui/menu_buttons.h"

#include "core/game_controller.h"
#include "core/gameplay_helper.h"
#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "engine/object/engine.h"
#include "levels/game_progress.h"

void MainMenuPlayButton::Play() {
  int level = 1;
  if (GameProgress* progress = GameProgress::instance())
    if (GameModeProgress* standard = progress->GetProgress(GameMode::Standard))
      level = standard->LastUnlockedLevel().absoluteLevelId;
  GameplayHelper::InitializeGameData(GameMode::Standard, level);
  LoadingCanvasController::LoadScene(Scenes::GAME_ROOM);
}

void BackToMenuButton::BackToMenu() {
  // In the game room the level controller reports the leave and saves before the menu loads.
  if (auto* controller = engine::Engine::Current().FindObjectOfType<GameController>()) {
    controller->OnBackToMenu();
    return;
  }
  LoadingCanvasController::LoadScene(Scenes::MAIN_MENU);
}
