#include "ui/menu_buttons.h"

#include "core/gameplay_helper.h"
#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "levels/game_progress.h"

void MainMenuPlayButton::Play() {
  int level = 1;
  if (GameProgress* progress = GameProgress::instance())
    if (GameModeProgress* standard = progress->GetProgress(GameMode::Standard))
      level = standard->LastUnlockedLevel().absoluteLevelId;
  GameplayHelper::InitializeGameData(GameMode::Standard, level);
  LoadingCanvasController::LoadScene(Scenes::GAME_ROOM);
}

void BackToMenuButton::BackToMenu() { LoadingCanvasController::LoadScene(Scenes::MAIN_MENU); }
