// One game frame (fixed step, physics, callbacks, per-frame updates; drawing off) of a busy hazard
// level: eight lasers measuring their beams, four electric walls sweeping their arcs, four spike
// strips querying their areas and four saws, with forty bodies falling through them.
#include <benchmark/benchmark.h>

#include "app/registrations.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "engine/render/render_system.h"

namespace {

engine::EngineConfig BenchConfig() {
  engine::EngineConfig c;
  c.seed = 1;
  c.headless = true;
  return c;
}

void BuildHazardLevel() {
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -15});
  ground->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
  ground->AddComponent<engine::BoxCollider2D>()->SetSize({18, 1});
  for (int i = 0; i < 8; ++i)
    engine::Templates::Instantiate(i % 2 ? "Props/LaserWithSwitch" : "Props/Laser", nullptr,
                                   {-7.0f + 2.0f * static_cast<float>(i), 12.0f});
  for (int i = 0; i < 4; ++i) {
    engine::Templates::Instantiate("Props/ElectricWall", nullptr,
                                   {-4.0f + 8.0f * static_cast<float>(i % 2), 4.0f - 6.0f * static_cast<float>(i / 2)});
    engine::Templates::Instantiate("Props/Spikes", nullptr, {-6.0f + 4.0f * static_cast<float>(i), -14.2f});
    engine::Templates::Instantiate("Props/Saw", nullptr, {-6.0f + 4.0f * static_cast<float>(i), -6.0f});
  }
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->SetLayer(engine::LayerMask::NameToLayer("Props"));
    body->transform()->SetPosition({-7.5f + 0.4f * static_cast<float>(i), 14.0f + static_cast<float>(i % 5)});
    body->AddComponent<engine::Rigidbody2D>();
    body->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
  }
}

void BM_HazardLevelFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine(BenchConfig());
  app::RegisterAllComponents();
  BuildHazardLevel();
  engine.GetSystem<engine::RenderSystem>().SetDrawEveryFrame(false);
  for (int i = 0; i < 50; ++i) engine.Tick(0.02);  // bodies reach the hazards
  for (auto _ : state) engine.Tick(0.02);
}
BENCHMARK(BM_HazardLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
