/*
 * Binds text names to the fields and operations of the game room's level components, so that
 * templates can fill them in and operations can be called by name. Each registration is one
 * chained expression per component type. The names are plain strings: renaming a C++ member does
 * not change them, and changing one here breaks whatever refers to the old name.
 */
#include "core/level_controller_registry.h"

#include "core/end_panels_factory.h"
#include "core/game_controller.h"
#include "core/ground_visuals_updater.h"
#include "core/level_background_manager.h"
#include "core/level_creator_mark.h"
#include "engine/assets/component_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_shape.h"

void RegisterLevelControllerComponents() {
  using namespace engine;
  RegisterComponent<GameController>("GameController")
      .Field("endPanelsFactory", &GameController::endPanelsFactory)
      .Field("chestShopPrefab", &GameController::chestShopPrefab)
      .Field("levelBackground", &GameController::levelBackground)
      .Field("startLevelSound", &GameController::startLevelSound)
      .Operation("OnRestartLevel", &GameController::OnRestartLevel)
      .Operation("RestartLevel", &GameController::RestartLevel)
      .Operation("OnBackToMenu", &GameController::OnBackToMenu)
      .Operation("OnBackAction", &GameController::OnBackAction)
      .Operation("OnNextLevel", &GameController::OnNextLevel, {Param("newLevel", false)})
      .Operation("NextLevel", &GameController::NextLevel)
      .Operation("OnPreviousLevel", &GameController::OnPreviousLevel)
      .Operation("OnSkipLevel", &GameController::OnSkipLevel)
      .Operation("OpenLevel", &GameController::OpenLevel, {Param("world"), Param("level")});
  // Only fields are bound, so this registration offers no operation to call by name.
  RegisterComponent<EndPanelsFactory>("EndPanelsFactory")
      .Field("losePanelTarvekDead", &EndPanelsFactory::losePanelTarvekDead)
      .Field("losePanelHostageDead", &EndPanelsFactory::losePanelHostageDead)
      .Field("winPanelPrefab", &EndPanelsFactory::winPanelPrefab)
      .Field("newLevelsSoonAsset", &EndPanelsFactory::newLevelsSoonAsset);
  // worldsVisuals is not bound here, so it stays null unless code sets it, and SetBackground then
  // falls back to WorldsVisuals::Load().
  RegisterComponent<LevelBackgroundManager>("LevelBackgroundManager")
      .Field("backgroundRenderer", &LevelBackgroundManager::backgroundRenderer)
      .Operation("SetBackground", &LevelBackgroundManager::SetBackground, {Param("worldId")});
  // As with the backdrop, worldsVisuals stays unbound and Start falls back to the loaded list.
  RegisterComponent<GroundVisualsUpdater>("GroundVisualsUpdater")
      .Field("spriteShape", &GroundVisualsUpdater::spriteShape);
  // The bound name is what CreatorLine prints in the debug overlay.
  RegisterComponent<LevelCreatorMark>("LevelCreatorMark").Field("creatorName", &LevelCreatorMark::creatorName);
}
