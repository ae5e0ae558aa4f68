// CPU cost of drawing a typical level frame at 540x960: backdrop gradient, a smoothed ground,
// four grounds in all, about sixty sprites, lines and text.
#include <benchmark/benchmark.h>

#include "../tests/engine/render/level_scene.h"
#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"

namespace {

engine::EngineConfig BenchConfig() {
  engine::EngineConfig c;
  c.seed = 1;
  c.headless = true;
  return c;
}

void BM_LevelFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine(BenchConfig());
  render_test::BuildLevelScene();
  auto& rs = engine.GetSystem<engine::RenderSystem>();
  rs.SetDrawEveryFrame(false);
  engine.Tick(0.02);
  rs.RenderNow();  // glyphs and art loaded once
  for (auto _ : state) {
    rs.RenderNow();
    benchmark::DoNotOptimize(rs.framebuffer().pixels.data());
  }
  state.counters["renderers"] = static_cast<double>(rs.CollectRenderers().size());
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond);

// The raw fill rate: a full-screen gradient.
void BM_FullScreenGradient(benchmark::State& state) {
  engine::Framebuffer fb(540, 960);
  engine::Painter p(fb);
  auto paint =
      engine::Paint::Linear({0, 0}, {0, 960}, engine::Color{0.2f, 0.1f, 0.4f, 1}, engine::Color{1, 0.7f, 0.5f, 1});
  for (auto _ : state) {
    p.FillRect({0, 0, 540, 960}, paint);
    benchmark::DoNotOptimize(fb.pixels.data());
  }
}
BENCHMARK(BM_FullScreenGradient)->Unit(benchmark::kMillisecond);

}  // namespace
