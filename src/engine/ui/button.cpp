#include "engine/ui/button.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Event<> Button::onAnyClick;

void Button::Awake() {
  rect_ = gameObject()->GetComponent<RectTransform>();
  if (!rect_) rect_ = gameObject()->AddComponent<RectTransform>();
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
  ApplyLook(1e6f);
}

void Button::OnDisable() {
  pressed_ = false;
  if (rect_) rect_->visualScale = 1.0f;
  if (Graphic* g = targetGraphic.get()) g->tint = normalColor;
}

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && ResolveGroups(gameObject()).interactable;
}

void Button::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  onAnyClick.Raise();
  onClick.Raise();
}

void Button::LateUpdate() { ApplyLook(Time::unscaledDeltaTime()); }

void Button::ApplyLook(float dt) {
  bool live = IsInteractable();
  if (!live) pressed_ = false;
  if (Graphic* g = targetGraphic.get()) g->tint = !live ? disabledColor : (pressed_ ? pressedColor : normalColor);
  // Real time: menus keep responding while the game is paused.
  float target = pressed_ ? pressedScale : 1.0f;
  float k = 1.0f - std::exp(-punchSpeed * std::fmax(dt, 0.0f));
  rect_->visualScale += (target - rect_->visualScale) * k;
  if (std::fabs(rect_->visualScale - target) < 1e-3f) rect_->visualScale = target;
}

}  // namespace engine
