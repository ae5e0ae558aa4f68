/*
 * Turns pointer events into clicks and a press look. The pointer handlers only change pressed_ or
 * raise events; LateUpdate then derives the tint and the scale from that state. The scale goes
 * into the RectTransform's visualScale, so Awake has to find or add one before ApplyLook runs.
 */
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
  // Any step of 1e5 or more makes ApplyLook snap, so the button does not animate in.
  ApplyLook(1e6f);
}

// Resets at once, not through the spring, so a button disabled mid-press does not come back
// shrunk.
void Button::OnDisable() {
  pressed_ = false;
  scaleVelocity_ = 0;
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
  // Checked again because the button may have been disabled since the press.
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
  float& x = rect_->visualScale;
  if (dt >= 1e5f) {  // snap (at creation)
    x = target;
    scaleVelocity_ = 0;
    return;
  }
  constexpr float kDamping = 0.6f;  // below 1: a small overshoot
  float w = std::fmax(punchSpeed, 0.0f);
  float left = std::fmax(dt, 0.0f);
  while (left > 0) {  // short steps keep the spring stable through long frames
    // A 0.02 s frame takes two steps of 1/120 s and one of about 0.0033 s.
    float h = std::fmin(left, 1.0f / 120.0f);
    // Velocity is updated before position. On a press from rest with the defaults, the pull is 625
    // * (0.92 - 1) = -50, so the first full step gives velocity -0.417 and scale 0.9965.
    scaleVelocity_ += (w * w * (target - x) - 2.0f * kDamping * w * scaleVelocity_) * h;
    x += scaleVelocity_ * h;
    left -= h;
  }
  // Both must be small: near the target but still fast means it is just passing through.
  if (std::fabs(x - target) < 1e-4f && std::fabs(scaleVelocity_) < 1e-3f) {
    x = target;
    scaleVelocity_ = 0;
  }
}

}  // namespace engine
