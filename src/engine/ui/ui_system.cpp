#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/platform/input.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

UiSystem::UiSystem() {
  // Input must advance before the interface reads it each frame: systems run in creation order.
  Engine& engine = Engine::Current();
  InputSystem& input = engine.GetSystem<InputSystem>();
  input.SetPointerOverUiQuery([this](Vec2 p) { return IsPointerOverUi(p); });
}

UiSystem::~UiSystem() {
  // Systems go when the engine does, newest first: the input system, made before this one, is
  // still there; a render system made later is already gone and draws no more, so its overlay
  // pass is left alone.
  Engine* e = Engine::CurrentOrNull();
  if (!e) return;
  if (InputSystem* input = e->FindSystem<InputSystem>()) input->SetPointerOverUiQuery(nullptr);
}

void UiSystem::EnsureOverlay() {
  if (overlayId_) return;
  RenderSystem* render = Engine::Current().FindSystem<RenderSystem>();
  if (!render) return;
  overlayId_ = render->AddOverlayPass(kOverlayOrder, [this](Painter& p) { DrawCanvases(p); });
}

Vec2 UiSystem::screenSize() const {
  if (screenOverride_.x > 0 && screenOverride_.y > 0) return screenOverride_;
  const EngineConfig& c = Engine::Current().config();
  return {static_cast<float>(c.screenWidth), static_cast<float>(c.screenHeight)};
}

void UiSystem::Register(Canvas* canvas) {
  for (const CanvasEntry& e : canvases_)
    if (e.canvas.get() == canvas) return;
  canvases_.push_back({canvas, {}});
  SortCanvases();
  EnsureOverlay();
}

void UiSystem::Unregister(Canvas* canvas) {
  std::erase_if(canvases_, [canvas](const CanvasEntry& e) { return !e.canvas || e.canvas.get() == canvas; });
}

void UiSystem::SortCanvases() {
  std::erase_if(canvases_, [](const CanvasEntry& e) { return !e.canvas; });
  std::stable_sort(canvases_.begin(), canvases_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.canvas->sequence() < b.canvas->sequence();
  });
}

void UiSystem::LayoutFor(Vec2 screen) {
  SortCanvases();  // sorting orders may change at any time
  for (CanvasEntry& e : canvases_) {
    e.items.clear();
    if (e.canvas->isActiveAndEnabled() && e.canvas->isRootCanvas()) CanvasLayout::Update(*e.canvas, screen, &e.items);
  }
}

void UiSystem::UpdateLayouts() { LayoutFor(screenSize()); }

void UiSystem::UpdateCanvasOf(const Component* element) {
  Canvas* canvas = element ? element->gameObject()->GetComponentInParent<Canvas>() : nullptr;
  if (!canvas) return;
  canvas = canvas->rootCanvas();
  for (CanvasEntry& e : canvases_) {
    if (e.canvas.get() != canvas) continue;
    e.items.clear();
    CanvasLayout::Update(*canvas, screenSize(), &e.items);
    return;
  }
  // A canvas that is not enabled still gets its rectangles (nothing to draw or hit).
  CanvasLayout::Update(*canvas, screenSize(), nullptr);
}

Graphic* UiSystem::Raycast(Vec2 screen) const {
  for (auto c = canvases_.rbegin(); c != canvases_.rend(); ++c) {
    if (!c->canvas || !c->canvas->isActiveAndEnabled()) continue;
    for (auto it = c->items.rbegin(); it != c->items.rend(); ++it) {
      Graphic* g = it->graphic.get();
      if (!g || !g->isActiveAndEnabled() || !g->raycastTarget || !it->blocksRaycasts) continue;
      if (it->clipped && !it->clip.Contains(screen)) continue;
      if (g->rectTransform()->ContainsScreenPoint(screen)) return g;
    }
  }
  return nullptr;
}

bool UiSystem::IsPointerOverUi(Vec2 screen) {
  // Once per frame is enough to see elements made since the frame began; game code may ask often.
  long long frame = Engine::Current().time().frameCount;
  if (frame != queryLayoutFrame_) {
    queryLayoutFrame_ = frame;
    UpdateLayouts();
  }
  return Raycast(screen) != nullptr;
}

template <class H>
H* UiSystem::FindHandler(Graphic* hit, Ref<Component>* owner) {
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (H* h = dynamic_cast<H*>(c.get())) {
        if (owner) owner->Reset(c.get());
        return h;
      }
    }
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas())
      break;  // handlers stop at the canvas
  }
  if (owner) owner->Reset();
  return nullptr;
}

void UiSystem::BeginFrame() {
  EnsureOverlay();
  UpdateLayouts();
  InputSystem* input = Engine::Current().FindSystem<InputSystem>();
  if (!input) return;
  ProcessPointer(input->GetMouseButtonDown(0), input->GetMouseButton(0), input->GetMouseButtonUp(0),
                 input->mousePosition());
}

void UiSystem::ProcessPointer(bool down, bool held, bool up, Vec2 screen) {
  pointer_.delta = screen - pointer_.position;
  pointer_.position = screen;
  // A handler destroyed during the press simply stops receiving it.
  if (!pressOwner_) press_ = nullptr;
  if (!dragOwner_) {
    drag_ = nullptr;
    dragging_ = false;
  }

  if (down && !pointerHeld_) {
    pointerHeld_ = true;
    pointer_.pressPosition = screen;
    pointer_.delta = {};
    dragging_ = false;
    Graphic* hit = Raycast(screen);
    press_ = FindHandler<IPointerClickHandler>(hit, &pressOwner_);
    drag_ = FindHandler<IDragHandler>(hit, &dragOwner_);
    if (drag_) drag_->OnInitializePotentialDrag(pointer_);
    if (press_) press_->OnPointerDown(pointer_);
    return;
  }
  if (!pointerHeld_) return;

  if (held && !up) {
    if (drag_ && !dragging_ && Vec2::Distance(screen, pointer_.pressPosition) >= dragThreshold) {
      dragging_ = true;
      drag_->OnBeginDrag(pointer_);
      // Dragging a list cancels the press of the button it started on.
      if (press_ && pressOwner_.get() != dragOwner_.get()) {
        press_->OnPointerUp(pointer_);
        press_ = nullptr;
        pressOwner_.Reset();
      }
    }
    if (dragging_ && drag_) drag_->OnDrag(pointer_);
    return;
  }

  // Released (or the button is no longer held without a release being seen).
  pointerHeld_ = false;
  if (press_ && pressOwner_) {
    IPointerClickHandler* pressed = press_;
    Ref<Component> pressedOwner = pressOwner_;
    pressed->OnPointerUp(pointer_);
    Ref<Component> releasedOwner;
    FindHandler<IPointerClickHandler>(Raycast(screen), &releasedOwner);
    if (pressedOwner && releasedOwner.get() == pressedOwner.get()) pressed->OnPointerClick(pointer_);
  }
  if (dragging_ && drag_ && dragOwner_) drag_->OnEndDrag(pointer_);
  press_ = nullptr;
  drag_ = nullptr;
  pressOwner_.Reset();
  dragOwner_.Reset();
  dragging_ = false;
}

void UiSystem::DrawCanvases(Painter& painter) {
  Framebuffer& fb = painter.target();
  Vec2 screen{static_cast<float>(fb.width), static_cast<float>(fb.height)};
  LayoutFor(screen);
  // Screen space has y up from the bottom; the painter's pixels have y down from the top.
  Mat23 flip{1, 0, 0, -1, 0, screen.y};
  for (CanvasEntry& e : canvases_) {
    if (!e.canvas->isActiveAndEnabled()) continue;
    for (const CanvasDrawItem& item : e.items) {
      Graphic* g = item.graphic.get();
      if (!g || !g->isActiveAndEnabled() || item.alpha <= 0.0f) continue;
      if (item.clipped && (item.clip.width <= 0 || item.clip.height <= 0)) continue;
      RectTransform* rt = g->rectTransform();
      const Mat23& m = rt->localToScreen();
      float ppu = std::sqrt(std::fabs(m.Determinant()));
      if (ppu < 1e-6f) continue;  // scaled to nothing
      painter.Save();
      painter.SetTransform(flip * m);
      painter.SetOpacity(item.alpha);
      if (item.clipped)
        painter.PushClipRect(
            {item.clip.x, screen.y - item.clip.y - item.clip.height, item.clip.width, item.clip.height});
      g->Draw(painter, ppu);
      if (item.clipped) painter.PopClipRect();
      painter.Restore();
    }
  }
}

}  // namespace engine
