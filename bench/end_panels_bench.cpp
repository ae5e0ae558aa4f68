// The heaviest screen: the win panel over the game room, drawn frame by frame while its entrance
// plays (backdrop fade, title, stars, the mode bar filling, the buttons popping in) and the level
// behind it keeps running. Each iteration is one drawn frame; the time is CPU time per frame.
#include <benchmark/benchmark.h>

#include "core/end_panels_factory.h"
#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "game_room_run.h"

namespace {

// The entrance with its bar lasts about 2.5 s; the panel is made again after 3 s so every
// measured frame animates.
constexpr int kFramesPerEntrance = 150;

struct WinPanelOverRoom : GameRoomRun {
  WinPanelOverRoom() : GameRoomRun(3, "tarvek-end-panels-bench", true) {
    eng->GetSystem<engine::RenderSystem>().SetDrawEveryFrame(true);
  }
  void OpenPanel() {
    if (engine::GameObject* old = panel.get()) eng->DestroyImmediate(old);
    auto* controller = eng->FindObjectOfType<GameController>();
    panel = controller->endPanelsFactory->CreateWinPanel(1, 100, 2);
  }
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
