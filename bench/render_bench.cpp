// CPU cost of drawing a typical level frame at 540x960: backdrop gradient, a smoothed ground,
// four grounds in all, about sixty sprites, lines and text.
#include <benchmark/benchmark.h>

#include "../tests/engine/render/level_scene.h"
#include "app/registrations.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/rig.h"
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

// A whole game frame: the level scene with three rigged characters, about two hundred particles
// and a full interface (the showcase panel, list and buttons) drawn over it.
void BM_GameFrameWithRigsParticlesAndInterface(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine(BenchConfig());
  app::RegisterAllComponents();
  render_test::BuildLevelScene();
  // The showcase brings the characters, effects and interface; the level scene has its own sky.
  engine::GameObject* showcase = engine::Templates::Instantiate("Showcase/Showcase");
  for (const char* duplicate : {"Backdrop", "Ground", "Main Camera"})
    if (engine::Transform* t = showcase->transform()->Find(duplicate)) engine.DestroyImmediate(t->gameObject());
  engine::GameObject* third = engine::GameObject::Create("ThirdRig");
  third->transform()->SetLocalPosition({0.5f, -11.0f});
  third->transform()->SetLocalScale({2.4f, 2.4f});
  third->AddComponent<engine::Rig>()->Build("Humanoid", "EnemyAtlas");
  for (const char* preset : {"Smoke", "Dust", "Sparks"}) {
    engine::GameObject* fx = engine::GameObject::Create(preset);
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    ps->SetPreset(preset);
    ps->SetLooping(true);
    ps->Play(true);
  }
  auto& rs = engine.GetSystem<engine::RenderSystem>();
  rs.SetDrawEveryFrame(false);
  for (int i = 0; i < 40; ++i) engine.Tick(0.02);  // effects fill up
  rs.RenderNow();
  int particles = 0;
  for (auto* ps : engine.FindObjectsOfType<engine::ParticleSystem>()) particles += ps->particleCount();
  for (auto _ : state) {
    rs.RenderNow();
    benchmark::DoNotOptimize(rs.framebuffer().pixels.data());
  }
  state.counters["renderers"] = static_cast<double>(rs.CollectRenderers().size());
  state.counters["particles"] = particles;
}
BENCHMARK(BM_GameFrameWithRigsParticlesAndInterface)->Unit(benchmark::kMillisecond);
