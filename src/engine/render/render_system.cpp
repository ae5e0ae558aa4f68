/*
 * Draws a whole frame into one framebuffer held in memory. Draw is only a gate on the draw mode;
 * RenderNow does the work, collecting and sorting the renderers once and handing that same list to
 * DrawCamera for each target, then painting the overlays over the screen image. The frame number
 * it records at the end lets SaveScreenshotPng tell whether the framebuffer already shows the
 * current frame.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/render/camera.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"

namespace engine {

RenderSystem::RenderSystem() {
  Engine* e = Engine::CurrentOrNull();
  // Without a running engine there is no configured size, so a 540 by 960 buffer stands in.
  framebuffer_.Resize(e ? e->config().screenWidth : 540, e ? e->config().screenHeight : 960);
}

void RenderSystem::Draw() {
  if (drawEveryFrame_) RenderNow();
}

std::vector<Renderer*> RenderSystem::CollectRenderers() const {
  std::vector<Renderer*> all;
  Engine* e = Engine::CurrentOrNull();
  if (!e) return all;
  std::vector<Renderer*> found = e->FindObjectsOfType<Renderer>();
  for (Renderer* r : found)
    if (r->isActiveAndEnabled() && !r->IsBeingDestroyed()) all.push_back(r);
  // Scene order breaks ties: stable sort keeps the order the scenes list their objects in.
  std::stable_sort(all.begin(), all.end(), [](const Renderer* a, const Renderer* b) {
    // Comparing only layer and order leaves equal renderers untouched, which the stable sort
    // relies on.
    if (a->sortingLayer() != b->sortingLayer()) return a->sortingLayer() < b->sortingLayer();
    return a->sortingOrder < b->sortingOrder;
  });
  return all;
}

void RenderSystem::DrawCamera(const Camera* cam, Framebuffer& target, const std::vector<Renderer*>& renderers,
                              bool toTexture) {
  Engine* e = Engine::CurrentOrNull();
  Painter painter(target);
  Color bg = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
  // The screen is cleared opaque whatever alpha the background has; a texture keeps that alpha, so
  // it can stay see-through.
  painter.Clear(toTexture ? bg : bg.WithAlpha(1.0f));
  RenderContext ctx{painter, cam, cam ? cam->WorldToPixelMatrix() : Mat23{}, cam ? cam->pixelsPerUnit() : 1.0f,
                    e ? e->time().time : 0.0};
  uint32_t mask = cam ? cam->cullingMask : 0xFFFFFFFFu;
  for (Renderer* r : renderers) {
    int layer = r->gameObject()->layer();
    // Shifting by a layer outside 0..31 would be undefined, so such objects are skipped before the
    // mask test. Layer 5 tests bit 0x20.
    if (layer < 0 || layer > 31 || !(mask & (1u << layer))) continue;
    // The previous renderer may have left its own transform and opacity on the shared painter.
    painter.SetTransform(ctx.worldToPixel);
    painter.SetOpacity(1.0f);
    r->Render(ctx);
  }
}

void RenderSystem::RenderNow() {
  Engine* e = Engine::CurrentOrNull();
  if (e && (framebuffer_.width != e->config().screenWidth || framebuffer_.height != e->config().screenHeight))
    framebuffer_.Resize(e->config().screenWidth, e->config().screenHeight);
  // The list is fixed here, so a renderer created while drawing waits for the next frame.
  std::vector<Renderer*> renderers = CollectRenderers();
  // Render textures first, so the interface can show them in this same frame.
  if (e) {
    for (Camera* c : e->FindObjectsOfType<Camera>())
      if (c->targetTexture && c->isActiveAndEnabled() && !c->IsBeingDestroyed())
        DrawCamera(c, *c->targetTexture, renderers, true);
  }
  DrawCamera(Camera::main(), framebuffer_, renderers, false);
  // Overlays may add or remove passes while running: walk a copy.
  std::vector<Overlay> passes = overlays_;
  for (const Overlay& o : passes) {
    // A fresh painter for each pass keeps one overlay's state from leaking into the next.
    Painter overlay(framebuffer_);
    o.pass(overlay);
  }
  ++framesDrawn_;
  lastDrawnFrame_ = e ? static_cast<long>(e->time().frameCount) : lastDrawnFrame_ + 1;
}

int RenderSystem::AddOverlayPass(int order, OverlayPass pass) {
  int id = nextOverlayId_++;
  // Finds the first larger order: adding 10 to orders 0, 10, 20 inserts just before 20.
  auto at =
      std::upper_bound(overlays_.begin(), overlays_.end(), order, [](int o, const Overlay& x) { return o < x.order; });
  overlays_.insert(at, Overlay{id, order, std::move(pass)});
  return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
  std::erase_if(overlays_, [&](const Overlay& o) { return o.id == id; });
}

bool RenderSystem::SaveScreenshotPng(const std::string& path) {
  Engine* e = Engine::CurrentOrNull();
  // With no engine, -2 never matches the recorded frame, which starts at -1 and counts up, so each
  // screenshot redraws.
  long frame = e ? static_cast<long>(e->time().frameCount) : -2;
  if (framesDrawn_ == 0 || frame != lastDrawnFrame_) RenderNow();
  std::string error;
  if (!WritePngFile(path, framebuffer_, &error)) {
    Log::Error("Screenshot \"{}\" failed: {}", path, error);
    return false;
  }
  return true;
}

}  // namespace engine
