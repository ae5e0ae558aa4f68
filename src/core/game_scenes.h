#pragma once
// The game's scenes. Each is built from its template "Scenes/<name>"; the start-up scene opens
// first and goes on to the main menu.
namespace engine {
class Engine;
}

namespace GameScenes {
constexpr const char* STARTUP = "Startup";
void Register(engine::Engine& engine);
}  // namespace GameScenes
