// A whole Standard or Kunais level in the game room, frame by frame: headless simulation must run
// far faster than real time (tests and content checks replay levels), and with drawing a frame
// must fit the 60 fps budget.
#include <benchmark/benchmark.h>

#include "core/game_actions.h"
#include "engine/assets/templates.h"
#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "game_room_run.h"
#include "player/i_bullet.h"

namespace {

struct LevelRun : GameRoomRun {
  explicit LevelRun(int level, GameMode mode = GameMode::Standard)
      : GameRoomRun(level, "tarvek-level-bench", false, mode) {}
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

// A Kunais level with ten kunais always in flight across the room, above the guards' heads: each
// one that breaks on the stone wall is replaced at once, so every step runs ten overlap queries.
void BM_KunaisLevelSimulationWithKunaisInFlight(benchmark::State& state) {
  LevelRun run(static_cast<int>(state.range(0)), GameMode::Kunais);
  constexpr int kInFlight = 10;
  int next = 0;
  for (auto _ : state) {
    while (GameActions::BULLETS_EXISTS < kInFlight) {
      const engine::Vec2 from{7.0f, -4.0f + 0.8f * static_cast<float>(next++ % kInFlight)};
      engine::GameObject* kunai = engine::Templates::Instantiate("Characters/Kunai", nullptr, from);
      IBullet* bullet = kunai ? kunai->GetComponent<IBullet>() : nullptr;
      if (!bullet) break;
      bullet->Shoot({-1.0f, 0.0f});
    }
    run.eng->Tick(0.02);
  }
  state.counters["x_realtime"] =
      benchmark::Counter(0.02 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KunaisLevelSimulationWithKunaisInFlight)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
