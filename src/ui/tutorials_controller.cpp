/*
 * While enabled, reacts to the game-started event by looking the level up in the tutorials table
 * and instantiating the card of its row. A level without a row shows nothing.
 */
#include "ui/tutorials_controller.h"

#include "core/game_actions.h"

void TutorialsController::OnEnable() { GameActions::OnGameStarted.Subscribe(this, &TutorialsController::OnGameStarted); }

void TutorialsController::OnDisable() {
  GameActions::OnGameStarted.Unsubscribe(this, &TutorialsController::OnGameStarted);
}

const TutorialData* TutorialsController::CheckActiveTutorials(GameMode mode, int worldId, int levelId) const {
  for (const TutorialData& row : tutorials)
    if (row.worldId == worldId && row.levelId == levelId && row.gameMode == mode) return &row;
  return nullptr;
}

// The card goes up as the level starts, before the player's first gesture.
void TutorialsController::OnGameStarted(GameMode mode, int worldId, int levelId) {
  const TutorialData* row = CheckActiveTutorials(mode, worldId, levelId);
  // A matching row whose template is unset still ends the search, so a later row for the same
  // level is not tried.
  if (row && row->tutorialObject.IsSet()) row->tutorialObject.Instantiate();
}
