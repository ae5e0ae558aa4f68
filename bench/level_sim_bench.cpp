// A whole level in the game room, frame by frame: headless simulation must run far faster than
// real time (tests and content checks replay levels), and with drawing a frame must fit the
// 60 fps budget. The Bombs case keeps 10 grenades and 20 explosive boxes flying about.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "app/registrations.h"
#include "core/game_scenes.h"
#include "core/gameplay_helper.h"
#include "core/scenes.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/assets/templates.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/render_system.h"
#include "player/grenade_behaviour.h"
#include "props/explosion_box.h"

namespace {

struct LevelRun {
  explicit LevelRun(int level, GameMode mode = GameMode::Standard) {
    engine::Log::SetConsoleEnabled(false);
    folder = (std::filesystem::temp_directory_path() / "tarvek-level-bench").string();
    std::filesystem::remove_all(folder);
    engine::EngineConfig c;
    c.seed = 1;
    c.dataDir = folder;
    eng = std::make_unique<engine::Engine>(c);
    app::RegisterAllComponents();
    GameScenes::Register(*eng);
    GameplayHelper::InitializeGameData(mode, level);
    eng->LoadSceneImmediate(Scenes::GAME_ROOM);
    for (int i = 0; i < 25; ++i) eng->Tick(0.02);  // the level settles: enemies land, sounds start
  }
  ~LevelRun() {
    eng.reset();
    std::filesystem::remove_all(folder);
  }
  std::string folder;
  std::unique_ptr<engine::Engine> eng;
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

// Grenades and boxes that stay whole (no fuse, no contact blast), thrown up again now and then
// so they are always in flight.
struct Juggled {
  std::vector<engine::Ref<engine::Rigidbody2D>> bodies;  // one may leave the room and go
  void Add(const char* templatePath, engine::Vec2 at) {
    engine::GameObject* o = engine::Templates::Instantiate(templatePath, nullptr, at);
    if (!o) return;
    if (auto* g = o->GetComponent<GrenadeBehaviour>()) g->timeLeftToExplode = 1e9f;
    if (auto* b = o->GetComponent<ExplosionBox>()) b->canExplodeByCollsion = false;
    bodies.push_back(o->GetComponent<engine::Rigidbody2D>());
  }
  void Throw() {
    for (size_t i = 0; i < bodies.size(); ++i)
      if (bodies[i]) bodies[i]->SetVelocity({static_cast<float>(i % 7) - 3.0f, 12.0f + static_cast<float>(i % 5)});
  }
};

void BM_BombsLevelWithGrenadesAndBoxesInFlight(benchmark::State& state) {
  LevelRun run(4, GameMode::Bombs);  // world 2, level 1: the box chain
  Juggled flying;
  for (int i = 0; i < 10; ++i) flying.Add("Grenades/Grenade", {-6.0f + 1.2f * static_cast<float>(i), 2.0f});
  for (int i = 0; i < 20; ++i)
    flying.Add("Props/ExplosionBox", {-7.0f + 1.4f * static_cast<float>(i % 10), 0.0f + 1.5f * static_cast<float>(i / 10)});
  flying.Throw();
  int ticks = 0;
  for (auto _ : state) {
    run.eng->Tick(0.02);
    if (++ticks % 60 == 0) flying.Throw();
  }
  state.counters["x_realtime"] =
      benchmark::Counter(0.02 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BombsLevelWithGrenadesAndBoxesInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
