#include "app/frame_output.h"

#include "engine/core/log.h"
#include "engine/object/engine.h"

#if __has_include("engine/render/render_system.h")
#include "engine/render/render_system.h"
#define TARVEK_HAS_RENDER_SYSTEM 1
#else
#define TARVEK_HAS_RENDER_SYSTEM 0
#endif

namespace app {

#if TARVEK_HAS_RENDER_SYSTEM

void EnableDrawing(engine::Engine& engine) { engine.GetSystem<engine::RenderSystem>(); }

const uint8_t* FramePixels(engine::Engine& engine, int& width, int& height) {
  auto* render = engine.FindSystem<engine::RenderSystem>();
  if (!render) return nullptr;
  const auto& fb = render->framebuffer();
  width = fb.width;
  height = fb.height;
  if (fb.pixels.empty()) return nullptr;
  return reinterpret_cast<const uint8_t*>(fb.pixels.data());
}

bool SaveScreenshot(engine::Engine& engine, const std::string& path) {
  auto* render = engine.FindSystem<engine::RenderSystem>();
  if (!render) {
    engine::Log::Error("Cannot save the screenshot '{}': nothing was drawn", path);
    return false;
  }
  if (!render->SaveScreenshotPng(path)) {
    engine::Log::Error("Cannot save the screenshot '{}'", path);
    return false;
  }
  engine::Log::Info("Saved the screenshot '{}'", path);
  return true;
}

#else

void EnableDrawing(engine::Engine&) {}

const uint8_t* FramePixels(engine::Engine&, int& width, int& height) {
  width = height = 0;
  return nullptr;
}

bool SaveScreenshot(engine::Engine&, const std::string& path) {
  engine::Log::Error("Cannot save the screenshot '{}': this build has no renderer", path);
  return false;
}

#endif

}  // namespace app
