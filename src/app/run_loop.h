#pragma once
// The two ways a run advances frames: headless at the fixed step, or in a window in real time.
#include <optional>

namespace engine {
class Engine;
}

namespace app {

class ScriptPlayer;

// Game time adds up float steps of 0.02 s, which fall a little short of the decimal value (50
// steps make 0.99999998 s): "time reached" allows for that, far below one frame.
constexpr double kGameTimeTolerance = 1e-4;

struct RunContext {
  engine::Engine& engine;
  ScriptPlayer* script = nullptr;    // null without --script
  std::optional<double> stopAtTime;  // game time to quit at; none: run until quit
  bool screenshotFailed = false;
};

// Fixed 0.02 s frames with no window; never touches SDL video.
void RunHeadless(RunContext& run);
// An SDL window; returns false when no window could be opened.
bool RunWindow(RunContext& run, int width, int height);

// After each drawn frame: saves the screenshots the script asked for.
void AfterFrame(RunContext& run);
// True once the run should stop.
bool ShouldStop(const RunContext& run);

}  // namespace app
