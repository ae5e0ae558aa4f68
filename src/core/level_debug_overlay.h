#pragma once
// The level controller's debug overlay: which level is playing and who built it, drawn over
// the game in development builds while Globals::ShowLevel is on.
#include <string>

class GameController;

namespace LevelDebugOverlay {

// "World:{0}, Level:{1}, AbsoluteLevel:{2}, Mode:{3}".
std::string LevelLine(const GameController& controller);
// "Level Creator: {0}", from the scene's LevelCreatorMark, "Unknown" without one.
std::string CreatorLine();

// Registers the drawing with the render system when there is one; the id to detach, or 0.
int Attach(GameController* controller);
void Detach(int id);

}  // namespace LevelDebugOverlay
