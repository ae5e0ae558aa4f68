/*
 * Keeps a canvas registered with the UiSystem while it is enabled, and answers where it stands in
 * the tree and how it scales. Layout and drawing happen elsewhere, from that registration.
 */
#include "engine/ui/canvas.h"

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Canvas::Awake() {
  rect_ = gameObject()->GetComponent<RectTransform>();
  if (!rect_) rect_ = gameObject()->AddComponent<RectTransform>();
  // Taken here and not in OnEnable, so toggling the canvas keeps its place among equal sorting
  // orders.
  sequence_ = Engine::Current().GetSystem<UiSystem>().NextCanvasSequence();
}

void Canvas::OnEnable() { Engine::Current().GetSystem<UiSystem>().Register(this); }

void Canvas::OnDisable() {
  // The engine or the system may already be gone during shutdown.
  if (Engine* e = Engine::CurrentOrNull())
    if (UiSystem* ui = e->FindSystem<UiSystem>()) ui->Unregister(this);
}

void Canvas::OnDestroy() { OnDisable(); }

// A disabled canvas above counts too, since enabled() is not tested.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // Goes on to the top instead of stopping at the first hit.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::scaleFactor() const { return ScaleFactorFor(Engine::Current().GetSystem<UiSystem>().screenSize()); }

float Canvas::ScaleFactorFor(Vec2 screen) const {
  const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
  // Only a scaler on this same object counts: a nested canvas without one gets 1, not its root's
  // factor.
  if (!scaler || !scaler->enabled()) return 1.0f;
  return scaler->ComputeScaleFactor(screen);
}

void Canvas::ForceUpdateCanvases() {
  if (Engine* e = Engine::CurrentOrNull()) e->GetSystem<UiSystem>().UpdateLayouts();
}

}  // namespace engine
