/*
 * Ticks the engine until ShouldStop ends the run. Both loops share a RunContext and the same
 * order: test for the end, tick, then AfterFrame for the script's screenshots. The headless loop
 * never waits, while the window loop measures real time, presents the pixels and sleeps to hold
 * its pace.
 */
#include "app/run_loop.h"

#include <chrono>
#include <thread>

#include "app/frame_output.h"
#include "app/script_player.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"

namespace app {
namespace {
constexpr double kTargetFrameSeconds = 1.0 / 60.0;
// Headless runs stop this long (real, unscaled time) past their end even when the game froze
// its clock (time scale 0), so a paused game can never hang a test.
constexpr double kFrozenClockGraceSeconds = 120.0;
}  // namespace

void AfterFrame(RunContext& run) {
  if (!run.script) return;
  // A failed save is only noted in the flag; the remaining requests and the run go on.
  for (const std::string& path : run.script->TakeScreenshotRequests())
    if (!SaveScreenshot(run.engine, path)) run.screenshotFailed = true;
}

bool ShouldStop(const RunContext& run) {
  if (run.engine.quitRequested()) return true;
  // With a stop time of 1.0 the run ends from 0.9999 on, so 50 steps summing to 0.99999998 do not
  // cost a 51st.
  return run.stopAtTime && run.engine.time().time >= *run.stopAtTime - kGameTimeTolerance;
}

void RunHeadless(RunContext& run) {
  engine::Engine& e = run.engine;
  const double step = e.time().fixedDeltaTime;
  while (!ShouldStop(run)) {
    e.Tick(step);
    AfterFrame(run);
    // With a stop time of 5, this ends the run once unscaled time passes 125 s.
    if (run.stopAtTime && e.time().unscaledTime > *run.stopAtTime + kFrozenClockGraceSeconds) {
      engine::Log::Warning("Game time stood still; the headless run stops at {:.2f} s of real time",
                           e.time().unscaledTime);
      break;
    }
  }
}

bool RunWindow(RunContext& run, int width, int height) {
  engine::Engine& e = run.engine;
  engine::Window window;
  std::string error;
  if (!window.Open("Tarvek", width, height, &error)) {
    engine::Log::Error("Cannot open the window: {}", error);
    return false;
  }
  auto& input = e.GetSystem<engine::InputSystem>();
  using Clock = std::chrono::steady_clock;
  auto previous = Clock::now();
  while (!ShouldStop(run)) {
    auto frameStart = Clock::now();
    window.PumpEvents(e, input);
    if (e.quitRequested()) break;
    double dt = std::chrono::duration<double>(frameStart - previous).count();
    previous = frameStart;
    if (e.applicationPaused()) {
      // Nothing advances while focus is away; wait without spinning.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // Restarts the measurement so that the sleep does not count towards the next frame's dt.
      previous = Clock::now();
      continue;
    }
    // The first pass reads the clock twice in quick succession, so dt may be zero; a full frame's
    // time stands in for it.
    e.Tick(dt > 0.0 ? dt : kTargetFrameSeconds);
    AfterFrame(run);
    int w = 0, h = 0;
    const uint8_t* pixels = FramePixels(e, w, h);
    window.Present(pixels, w, h);
    // Counted from the frame's start, so the work done is part of the 1/60 s; a late frame does
    // not sleep.
    auto due =
        frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kTargetFrameSeconds));
    std::this_thread::sleep_until(due);
  }
  return true;
}

}  // namespace app
