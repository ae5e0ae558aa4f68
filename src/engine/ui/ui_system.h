#pragma once
// The interface canvas system: keeps the enabled canvases, runs their layout pass, sends the
// pointer to buttons and scroll views, answers "is the pointer over the interface", and draws
// the canvases over the world.
//
// Each frame, after input: layouts are recomputed, then the primary pointer is raycast against
// the canvases, highest sortingOrder first and, inside a canvas, the last drawn element first.
// A graphic catches the pointer when it is active, raycastTarget is set, every canvas group
// above it blocks raycasts and the point lies inside its rectangle and every RectMask2D above it.
#include <vector>

#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/object/system.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class Painter;
class IPointerClickHandler;
class IDragHandler;

class UiSystem : public System {
 public:
  UiSystem();
  ~UiSystem() override;

  void BeginFrame() override;

  // Screen size in pixels the canvases lay out for: the engine's configured size unless set.
  Vec2 screenSize() const;
  void SetScreenSize(Vec2 pixels) { screenOverride_ = pixels; }

  // Recomputes every enabled canvas's rectangles and drawing list now.
  void UpdateLayouts();
  // Recomputes only the canvas that holds this element (with the current screen size).
  void UpdateCanvasOf(const Component* element);

  // The topmost graphic that catches the pointer at a screen point, or null. Uses the latest
  // layout pass.
  Graphic* Raycast(Vec2 screen) const;
  // The test Input uses: raycasts, laying out first on the first call of a frame.
  bool IsPointerOverUi(Vec2 screen);

  // One frame of the primary pointer. BeginFrame feeds it from Input; tests may call it directly.
  void ProcessPointer(bool down, bool held, bool up, Vec2 screen);
  float dragThreshold = 10.0f;  // pixels a press must move before it becomes a drag

  // Draws every enabled canvas into the painter's framebuffer, laid out for its size.
  // The canvases draw as a RenderSystem overlay pass of this order.
  static constexpr int kOverlayOrder = 100;
  void DrawCanvases(Painter& painter);

  // Called by canvases as they are enabled and disabled.
  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  uint64_t NextCanvasSequence() { return ++sequence_; }

 private:
  struct CanvasEntry {
    Ref<Canvas> canvas;
    std::vector<CanvasDrawItem> items;
  };
  void SortCanvases();
  // Hooks the canvases into the world drawing once a RenderSystem exists (it is created only
  // by runs that draw).
  void EnsureOverlay();
  void LayoutFor(Vec2 screen);
  template <class H>
  static H* FindHandler(Graphic* hit, Ref<Component>* owner);

  std::vector<CanvasEntry> canvases_;
  Vec2 screenOverride_{};
  uint64_t sequence_ = 0;
  int overlayId_ = 0;
  long long queryLayoutFrame_ = -1;

  // The press in progress.
  Ref<Component> pressOwner_;
  IPointerClickHandler* press_ = nullptr;
  Ref<Component> dragOwner_;
  IDragHandler* drag_ = nullptr;
  bool dragging_ = false;
  bool pointerHeld_ = false;
  PointerEventData pointer_;
};

}  // namespace engine
