#include "levels/mode_indicator_factory.h"

#include "core/globals.h"
#include "engine/object/game_object.h"

void ModeIndicatorFactory::Start() {
  // The level run's mode is the current selection (the level controller copies it at start).
  Globals* globals = Globals::instance();
  GameMode mode = globals ? globals->gameData.Mode() : GameMode::Non;
  if (mode == GameMode::Non) mode = GameMode::Standard;  // the game room falls back to Standard
  for (const auto& entry : modesIndicatorsPrefabs) {
    if (entry.mode != mode) continue;
    entry.prefab.Instantiate(transform());
    return;
  }
}
