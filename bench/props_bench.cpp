// One game frame (drawing off) of each props showcase, a level's worth of props: two hanging
// chains (one cut and fading), a chain bridge under a crate, the spring rope, a motor wheel and a
// limited flap; or buttons, a timed button, a timer flipping a surface, a laser and falling
// balls. Reports how many times faster than real time a frame runs (a step is 0.02 s of game
// time, measured against the CPU time of the frame); the goal is at least 1000.
#include <benchmark/benchmark.h>

#include "app/registrations.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/render/render_system.h"

namespace {

void BM_PropsShowcaseFrame(benchmark::State& state, const char* level) {
  engine::Log::SetConsoleEnabled(false);
  engine::EngineConfig config;
  config.seed = 1;
  config.headless = true;
  engine::Engine engine(config);
  app::RegisterAllComponents();
  engine::Templates::Instantiate(level, nullptr, {0, 0});
  engine.GetSystem<engine::RenderSystem>().SetDrawEveryFrame(false);
  for (int i = 0; i < 100; ++i) engine.Tick(0.02);  // past the cut and the presses
  for (auto _ : state) engine.Tick(0.02);
  state.counters["times_real_time"] =
      benchmark::Counter(0.02 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_PropsShowcaseFrame, Chains, "Sandbox/ChainsShowcase")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PropsShowcaseFrame, Switches, "Sandbox/SwitchesShowcase")->Unit(benchmark::kMicrosecond);

}  // namespace
