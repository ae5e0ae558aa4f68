/*
 * Builds the alpha and anchored-position tweens from a getter, a setter and a link to the owner.
 * The getter and setter hold a Ref and test it on each call, so a target that is gone reads as 0
 * and is not written. The tween is returned by reference so that the caller can chain further
 * settings.
 */
#include "ui/ui_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace UiTweens {

engine::ValueTween& Alpha(engine::CanvasGroup* group, float to, float time, const engine::Object* owner) {
  engine::Ref<engine::CanvasGroup> ref(group);
  engine::ValueTween& t = engine::Tweens::To(
      [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float v) {
        if (ref) ref->alpha = v;
      },
      to, time);
  t.SetLink(owner);
  return t;
}

// Only the chosen coordinate is written, so x and y can be tweened at the same time; an axis other
// than 0 means y.
engine::ValueTween& Anchored(engine::RectTransform* rect, int axis, float to, float time, const engine::Object* owner) {
  engine::Ref<engine::RectTransform> ref(rect);
  engine::ValueTween& t = engine::Tweens::To(
      [ref, axis] { return ref ? (axis == 0 ? ref->anchoredPosition.x : ref->anchoredPosition.y) : 0.0f; },
      [ref, axis](float v) {
        if (!ref) return;
        (axis == 0 ? ref->anchoredPosition.x : ref->anchoredPosition.y) = v;
      },
      to, time);
  t.SetLink(owner);
  return t;
}

}  // namespace UiTweens
