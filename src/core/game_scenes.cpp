/*
 * Registers three scenes, each loaded by instantiating the template under "Scenes/" with its name.
 */
#include "core/game_scenes.h"

#include <string>

#include "core/scenes.h"
#include "engine/assets/templates.h"
#include "engine/object/engine.h"

void GameScenes::Register(engine::Engine& engine) {
  for (const char* name : {STARTUP, Scenes::MAIN_MENU, Scenes::GAME_ROOM}) {
    std::string path = std::string("Scenes/") + name;
    // Captured by value, since path ends with each iteration.
    engine.RegisterScene(name, [path](engine::Scene&) { engine::Templates::Instantiate(path); });
  }
}
