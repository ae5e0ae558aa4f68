#pragma once
// The drawn frame, for the window and for screenshots. Drawing is the render system's.
#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// Window runs draw every frame; headless runs draw only when a screenshot is taken.
void EnableDrawing(engine::Engine& engine, bool everyFrame);
// The last drawn frame as RGBA8 rows from the top, or null when nothing is drawn.
const uint8_t* FramePixels(engine::Engine& engine, int& width, int& height);
// Saves the current frame as a PNG (drawing it first if needed); false when it cannot.
bool SaveScreenshot(engine::Engine& engine, const std::string& path);

}  // namespace app
