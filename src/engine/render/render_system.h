#pragma once
// World drawing, once per frame in the engine's Draw hook: clear to the main camera's
// background, draw every enabled Renderer of the loaded scenes sorted by (sorting layer,
// sorting order, scene order), then run the overlay passes (the interface canvas) in order.
//
// Cameras with a target texture draw first, each into its texture (the renderers on the layers
// of its culling mask); then the main camera draws the screen.
//
// The system exists only once something asks for it (Engine::GetSystem<RenderSystem>()), so
// headless runs that never draw pay nothing. With SetDrawEveryFrame(false) frames are drawn only
// on demand: RenderNow(), or a screenshot. A window only uploads framebuffer(): headless and
// windowed frames are identical.
//
// Overlay passes: AddOverlayPass(order, pass) registers a function called after the world with
// a painter on an identity transform (pixels, origin top-left, y down) and no clip. Lower
// orders draw first; equal orders keep registration order. The returned id removes it.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/system.h"
#include "engine/render/framebuffer.h"
#include "engine/render/painter.h"

namespace engine {

class Camera;
class Renderer;

class RenderSystem : public System {
 public:
  RenderSystem();

  void Draw() override;

  // Draws a frame now, whatever the draw mode.
  void RenderNow();
  void SetDrawEveryFrame(bool everyFrame) { drawEveryFrame_ = everyFrame; }
  bool drawEveryFrame() const { return drawEveryFrame_; }

  const Framebuffer& framebuffer() const { return framebuffer_; }
  // Frames drawn so far.
  int framesDrawn() const { return framesDrawn_; }

  using OverlayPass = std::function<void(Painter&)>;
  int AddOverlayPass(int order, OverlayPass pass);
  void RemoveOverlayPass(int id);

  // Draws the current frame if it has not been drawn yet, then writes it as PNG. False (with
  // an error logged) when the file cannot be written.
  bool SaveScreenshotPng(const std::string& path);

  // The renderers the next frame would draw, in drawing order.
  std::vector<Renderer*> CollectRenderers() const;

 private:
  void DrawCamera(const Camera* camera, Framebuffer& target, const std::vector<Renderer*>& renderers, bool toTexture);
  struct Overlay {
    int id;
    int order;
    OverlayPass pass;
  };
  Framebuffer framebuffer_;
  std::vector<Overlay> overlays_;
  int nextOverlayId_ = 1;
  bool drawEveryFrame_ = true;
  int framesDrawn_ = 0;
  long lastDrawnFrame_ = -1;
};

}  // namespace engine
