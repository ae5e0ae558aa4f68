/*
 * Turns a mode into a level to play: the player's progress gives a level id, the mode's data gives
 * the level, and the game room is then loaded with it.
 */
#include "ui/mode_starter.h"

#include "core/gameplay_helper.h"
#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "engine/assets/template_ref.h"
#include "levels/game_mode_data_manager.h"
#include "levels/game_progress.h"
#include "levels/level_data.h"

bool StartModeAtLastUnlockedLevel(GameMode mode, const engine::TemplateRef& newLevelsPopUp) {
  GameProgress* progress = GameProgress::instance();
  GameModeDataManager* modes = GameModeDataManager::instance();
  GameModeProgress* record = progress ? progress->GetProgress(mode) : nullptr;
  IGameModeData* data = modes ? modes->GetGameModeData(mode) : nullptr;
  // A missing manager, record or mode data ends up as a null level, just like an id without a
  // level, so one test below covers them all.
  std::shared_ptr<LevelData> level =
      record && data ? data->GetLevel(record->LastUnlockedLevel().absoluteLevelId) : nullptr;
  if (!level) {
    if (newLevelsPopUp.IsSet()) newLevelsPopUp.Instantiate();
    return false;
  }
  // The selection is stored before the scene is asked for, so it is in place when the game room
  // starts.
  GameplayHelper::InitializeGameData(mode, level);
  LoadingCanvasController::LoadScene(Scenes::GAME_ROOM);
  return true;
}
