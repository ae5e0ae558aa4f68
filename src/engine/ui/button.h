#pragma once
// A pressable element. A click is a release over the same button that received the press;
// dragging a scroll list away from the press cancels it. While pressed the target graphic is
// tinted and the element shrinks a little (the press punch), then springs back on release.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class Graphic;
class RectTransform;

class Button : public Component, public IPointerClickHandler {
 public:
  bool interactable = true;
  // The graphic the tints apply to; by default the first graphic on the same object.
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 0.92f;  // 1 turns the punch off
  // The scale follows the press on a slightly bouncy spring of this angular speed (1/s, real
  // time): it dips on press and overshoots a touch on release before settling.
  float punchSpeed = 25.0f;

  Event<> onClick;
  // Raised before onClick by every button's click, so the audio layer plays the common sound.
  static Event<> onAnyClick;

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

  void SetInteractable(bool value) { interactable = value; }
  // Interactable, enabled and not inside a non-interactable canvas group.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

 private:
  void ApplyLook(float dt);
  RectTransform* rect_ = nullptr;
  bool pressed_ = false;
  float scaleVelocity_ = 0.0f;
};

}  // namespace engine
