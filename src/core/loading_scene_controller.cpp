#include "core/loading_scene_controller.h"

#include "core/globals.h"
#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "levels/game_mode_data_manager.h"
#include "levels/game_progress.h"
#include "localisation/language_controller.h"
#include "save/user_preferences.h"
#include "skins/skins_manager.h"

void LoadingSceneController::Start() { StartCoroutine(StartUp()); }

engine::Coroutine LoadingSceneController::StartUp() {
  UserPreferences* prefs = UserPreferences::instance();
  // Play time counts from start-up.
  if (prefs) prefs->InitializePlayerData();
  Globals::instance();
  LanguageController::instance();
  SkinsManager::instance();
  GameModeDataManager::instance();
  GameProgress::instance();
  if (prefs) {
    prefs->playerData.gameRuns += 1;
    prefs->Save();
  }
  co_await engine::WaitForSeconds{0.5f};
  LoadingCanvasController::LoadScene(Scenes::MAIN_MENU);
}
