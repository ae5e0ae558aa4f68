#pragma once
// The drawn frame, for the window and for screenshots. Drawing is the render system's; a run
// that needs pictures turns it on before the first frame.
#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// Makes sure the engine draws each frame.
void EnableDrawing(engine::Engine& engine);
// The last drawn frame as RGBA8 rows from the top, or null when nothing is drawn.
const uint8_t* FramePixels(engine::Engine& engine, int& width, int& height);
// Saves the last drawn frame as a PNG; logs and returns false when it cannot.
bool SaveScreenshot(engine::Engine& engine, const std::string& path);

}  // namespace app
