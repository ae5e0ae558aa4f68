/*
 * Draws two lines of text over the game, naming the level in play and its builder. Attach
 * registers a drawing callback with the render system and returns its id, which the caller keeps
 * for Detach. The callback reads the switch, the mode and the level anew on each draw, so toggling
 * Globals::ShowLevel takes effect without attaching again.
 */
#include "core/level_debug_overlay.h"

#include <fmt/format.h>

#include "core/game_controller.h"
#include "core/globals.h"
#include "core/level_creator_mark.h"
#include "engine/object/engine.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "levels/level_data.h"

namespace LevelDebugOverlay {
namespace {
// Above the interface canvas, so the numbers stay readable over any panel.
constexpr int kOverlayOrder = 200;
constexpr float kBoxWidth = 400.0f;
constexpr float kFontSize = 36.0f;
}  // namespace

std::string LevelLine(const GameController& controller) {
  const GameData& data = controller.GetGameData();
  const LevelData* level = data.LevelData();
  // Without a level the three numbers read 0, while the mode is still printed.
  return fmt::format("World:{0}, Level:{1}, AbsoluteLevel:{2}, Mode:{3}", level ? level->WorldId() : 0,
                     level ? level->LevelId() : 0, level ? level->AbsoluteLevelId() : 0, GameModeName(data.Mode()));
}

std::string CreatorLine() {
  auto* mark = engine::Engine::Current().FindObjectOfType<LevelCreatorMark>();
  return fmt::format("Level Creator: {0}", mark ? mark->creatorName : std::string("Unknown"));
}

int Attach(GameController* controller) {
  engine::Engine& e = engine::Engine::Current();
  // The result 0 means nothing was attached; Detach ignores it, so the caller can pass the id back
  // unchecked.
  if (!e.config().developmentBuild) return 0;
  auto* render = e.FindSystem<engine::RenderSystem>();
  if (!render) return 0;
  // The callback can outlive the controller, so it holds a Ref and tests it on each draw instead
  // of keeping the raw pointer.
  engine::Ref<GameController> owner(controller);
  return render->AddOverlayPass(kOverlayOrder, [owner](engine::Painter& painter) {
    GameController* c = owner.get();
    if (!c || !Globals::ShowLevel || c->GetGameData().Mode() == GameMode::Non) return;
    const engine::EngineConfig& config = engine::Engine::Current().config();
    const float width = static_cast<float>(config.screenWidth);
    const float height = static_cast<float>(config.screenHeight);
    engine::TextStyle style;
    style.size = kFontSize;
    style.color = engine::Color{0, 0, 0, 1};
    style.align = engine::TextAlign::Center;
    style.baseline = engine::TextBaseline::Top;
    style.wrapWidth = kBoxWidth;
    // Each box is 400 wide with its left edge at width / 2 - 200: centred text anchors mid-box.
    painter.DrawText(LevelLine(*c), {width / 2.0f, height - 200.0f}, style);
    // The lines are anchored 100 apart: at height 1080 they start at y 880 and 980.
    painter.DrawText(CreatorLine(), {width / 2.0f, height - 100.0f}, style);
  });
}

void Detach(int id) {
  if (id == 0) return;
  // During shutdown the engine may already be gone, and then there is nothing to remove.
  if (engine::Engine* e = engine::Engine::CurrentOrNull())
    if (auto* render = e->FindSystem<engine::RenderSystem>()) render->RemoveOverlayPass(id);
}

}  // namespace LevelDebugOverlay
