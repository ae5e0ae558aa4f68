// The heaviest screen: the win panel over the game room, drawn frame by frame while its entrance
// plays (backdrop fade, title, stars, the mode bar filling, the buttons popping in) and the level
// behind it keeps running. Each iteration is one drawn frame; the time is CPU time per frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/registrations.h"
#include "core/end_panels_factory.h"
#include "core/game_controller.h"
#include "core/game_scenes.h"
#include "core/gameplay_helper.h"
#include "core/loading_scene_controller.h"
#include "core/scenes.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/render_system.h"

namespace {

// The entrance with its bar lasts about 2.5 s; the panel is made again after 3 s so every
// measured frame animates.
constexpr int kFramesPerEntrance = 150;

struct WinPanelOverRoom {
  WinPanelOverRoom() {
    engine::Log::SetConsoleEnabled(false);
    folder = (std::filesystem::temp_directory_path() / "tarvek-end-panels-bench").string();
    std::filesystem::remove_all(folder);
    engine::EngineConfig c;
    c.seed = 1;
    c.dataDir = folder;
    eng = std::make_unique<engine::Engine>(c);
    app::RegisterAllComponents();
    GameScenes::Register(*eng);
    LoadingSceneController::StartServices();
    GameplayHelper::InitializeGameData(GameMode::Standard, 3);
    eng->LoadSceneImmediate(Scenes::GAME_ROOM);
    for (int i = 0; i < 25; ++i) eng->Tick(0.02);
    eng->GetSystem<engine::RenderSystem>().SetDrawEveryFrame(true);
  }
  ~WinPanelOverRoom() {
    eng.reset();
    std::filesystem::remove_all(folder);
  }
  void OpenPanel() {
    if (engine::GameObject* old = panel.get()) eng->DestroyImmediate(old);
    auto* controller = eng->FindObjectOfType<GameController>();
    panel = controller->endPanelsFactory->CreateWinPanel(1, 100, 2);
  }
  std::string folder;
  std::unique_ptr<engine::Engine> eng;
  engine::Ref<engine::GameObject> panel;
};

void BM_WinPanelOverGameRoomFrame(benchmark::State& state) {
  WinPanelOverRoom room;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFramesPerEntrance == 0) {
      state.PauseTiming();
      room.OpenPanel();
      state.ResumeTiming();
    }
    room.eng->Tick(0.02);
  }
  if (!room.panel) state.SkipWithError("the win panel was not built");
}
BENCHMARK(BM_WinPanelOverGameRoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
