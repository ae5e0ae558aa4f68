// A whole Standard level in the game room, frame by frame: headless simulation must run far
// faster than real time (tests and content checks replay levels), and with drawing a frame must
// fit the 60 fps budget.
#include <benchmark/benchmark.h>

#include "engine/render/render_system.h"
#include "game_room_run.h"

namespace {

struct LevelRun : GameRoomRun {
  explicit LevelRun(int level) : GameRoomRun(level, "tarvek-level-bench") {}
};

// One frame of simulation (one fixed step), no drawing. The counter is game seconds simulated per
// second of real time.
void BM_StandardLevelSimulation(benchmark::State& state) {
  LevelRun run(static_cast<int>(state.range(0)));
  for (auto _ : state) run.eng->Tick(0.02);
  state.counters["x_realtime"] =
      benchmark::Counter(0.02 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StandardLevelSimulation)->Arg(1)->Arg(5)->Arg(9)->Unit(benchmark::kMicrosecond);

// The same frame with drawing, as a window shows it.
void BM_StandardLevelFrameWithDrawing(benchmark::State& state) {
  LevelRun run(static_cast<int>(state.range(0)));
  run.eng->GetSystem<engine::RenderSystem>().SetDrawEveryFrame(true);
  for (auto _ : state) run.eng->Tick(0.02);
}
BENCHMARK(BM_StandardLevelFrameWithDrawing)->Arg(1)->Arg(5)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
