#include "core/loading_scene_controller.h"

#include "ads/ads_controller.h"
#include "ads/house_advert_presenter.h"
#include "audio/audio_controller.h"
#include "audio/audio_preferences.h"
#include "audio/vibration_controller.h"
#include "core/globals.h"
#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "engine/core/math.h"
#include "engine/object/game_object.h"
#include "levels/game_mode_data_manager.h"
#include "levels/game_progress.h"
#include "localisation/language_controller.h"
#include "save/user_preferences.h"
#include "skins/skins_manager.h"
#include "ui/back_manager.h"

void LoadingSceneController::Start() { StartCoroutine(StartUp()); }

engine::Coroutine LoadingSceneController::StartUp() {
  StartServices();
  co_await engine::WaitForSeconds{0.5f};
  LoadingCanvasController::LoadScene(Scenes::MAIN_MENU);
}

void LoadingSceneController::StartServices() {
  UserPreferences* prefs = UserPreferences::instance();
  // Play time counts from start-up.
  if (prefs) prefs->InitializePlayerData();
  // The sound and haptics read the player's options straight from the record.
  AudioPreferences::Current() = {[] { return UserPreferences::instance()->playerData.sound; },
                                 [] { return UserPreferences::instance()->playerData.music; },
                                 [] { return UserPreferences::instance()->playerData.vibration; }};
  Globals::instance();
  LanguageController::instance();
  SkinsManager::instance();
  GameModeDataManager::instance();
  GameProgress::instance();
  BackManager::instance();  // the back key works from the first screen on
  if (!AudioController::instance) AudioController::Create();
  if (!VibrationController::Instance) {
    engine::GameObject::Create("VibrationController")->AddComponent<VibrationController>();
  }
  // The ad network starts with the run, so that its consent question and first ads are ready by
  // the time the menu shows.
  if (AdsController::useAdNetwork) HouseAdvertPresenter::Install();
  AdsController::instance();
  if (prefs) {
    prefs->playerData.gameRuns = engine::SaturatingAdd(prefs->playerData.gameRuns, 1);
    prefs->Save();
  }
}
