/*
 * Connects the engine's render system to the window and to PNG files: it sets whether every frame
 * is drawn, lends out the last framebuffer's pixels, and writes a frame to disk, drawing it first
 * when needed.
 */
#include "app/frame_output.h"

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_system.h"

namespace app {

void EnableDrawing(engine::Engine& engine, bool everyFrame) {
  engine.GetSystem<engine::RenderSystem>().SetDrawEveryFrame(everyFrame);
}

const uint8_t* FramePixels(engine::Engine& engine, int& width, int& height) {
  // Cleared first, so every early return below gives 0 x 0 along with null.
  width = height = 0;
  auto* render = engine.FindSystem<engine::RenderSystem>();
  if (!render || render->framesDrawn() == 0) return nullptr;
  const auto& fb = render->framebuffer();
  if (fb.pixels.empty()) return nullptr;
  width = fb.width;
  height = fb.height;
  // Nothing is copied here: the caller reads the framebuffer's own memory.
  return reinterpret_cast<const uint8_t*>(fb.pixels.data());
}

bool SaveScreenshot(engine::Engine& engine, const std::string& path) {
  auto& render = engine.GetSystem<engine::RenderSystem>();
  // Headless runs draw only on demand; window runs have drawn this frame already.
  if (!render.drawEveryFrame() || render.framesDrawn() == 0) render.RenderNow();
  std::string error;
  if (engine::WritePngFile(path, render.framebuffer(), &error)) {
    engine::Log::Info("Saved the screenshot '{}'", path);
    return true;
  }
  engine::Log::Error("Screenshot \"{}\" failed: {}", path, error);
  return false;
}

}  // namespace app
