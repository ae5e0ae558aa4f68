/*
 * Forwards calls to the current engine's TweenSystem, which keeps the tweens it makes. The
 * transform tweens share one pattern: a getter samples the start when the tween begins, a setter
 * writes each step, and the tween is keyed by the transform and linked to its game object. Both
 * closures look the transform up through a Ref on each call instead of holding a raw pointer.
 */
#include "engine/tween/tweens.h"

#include <memory>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tween_system.h"

namespace engine::Tweens {
namespace {

TweenSystem& System() { return Engine::Current().GetSystem<TweenSystem>(); }

// A tween of a Vec2 property of a transform: progress 0 → 1, the start read when it begins.
ValueTween& VectorTween(Transform* transform, Vec2 to, float duration, Vec2 (*get)(const Transform&),
                        void (*set)(Transform&, Vec2)) {
  // The getter and the setter are separate closures, so they share the start through this Vec2.
  // The getter fills it and returns 0, which makes the underlying float tween run from 0 to 1 as
  // plain progress.
  auto start = std::make_shared<Vec2>();
  Ref<Transform> ref(transform);
  ValueTween& tween = System().To(
      [ref, start, get]() {
        if (Transform* t = ref.get()) *start = get(*t);
        return 0.0f;
      },
      [ref, start, to, set](float p) {
        // At exactly 1 the target itself is written, so no rounding error remains. An ease that
        // overshoots extrapolates: from x = 0 to 10, p = 1.1 gives 11.
        if (Transform* t = ref.get()) set(*t, p == 1.0f ? to : *start + (to - *start) * p);
      },
      1.0f, duration);
  tween.SetTarget(transform);
  // A null transform leaves the tween without key or link: its steps write nothing, and
  // KillTweensOf cannot find it.
  if (transform) tween.SetLink(transform->gameObject());
  return tween;
}

}  // namespace

ValueTween& To(float from, float to, float duration, std::function<void(float)> setter) {
  return System().To(from, to, duration, std::move(setter));
}

ValueTween& To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  return System().To(std::move(getter), std::move(setter), to, duration);
}

ValueTween& Move(Transform* transform, Vec2 to, float duration) {
  return VectorTween(
      transform, to, duration, [](const Transform& t) { return t.position(); },
      [](Transform& t, Vec2 v) { t.SetPosition(v); });
}

ValueTween& LocalMove(Transform* transform, Vec2 to, float duration) {
  return VectorTween(
      transform, to, duration, [](const Transform& t) { return t.localPosition(); },
      [](Transform& t, Vec2 v) { t.SetLocalPosition(v); });
}

ValueTween& Scale(Transform* transform, Vec2 to, float duration) {
  return VectorTween(
      transform, to, duration, [](const Transform& t) { return t.localScale(); },
      [](Transform& t, Vec2 v) { t.SetLocalScale(v); });
}

// Degrees are interpolated as plain numbers, with no shortest-way turn: from 350 to 10 it goes
// back through 180.
ValueTween& Rotate(Transform* transform, float toDegrees, float duration) {
  Ref<Transform> ref(transform);
  ValueTween& tween = System().To([ref]() { return ref ? ref->localRotation() : 0.0f; },
                                  [ref](float degrees) {
                                    if (Transform* t = ref.get()) t->SetLocalRotation(degrees);
                                  },
                                  toDegrees, duration);
  tween.SetTarget(transform);
  if (transform) tween.SetLink(transform->gameObject());
  return tween;
}

Sequence& NewSequence() { return System().NewSequence(); }

int KillTweensOf(const void* target, bool complete) {
  // Unlike the calls that make tweens, this one and IsTweening accept having no engine or no
  // TweenSystem: nothing is running then, so the answer is 0 or false.
  Engine* e = Engine::CurrentOrNull();
  TweenSystem* s = e ? e->FindSystem<TweenSystem>() : nullptr;
  return s ? s->KillTweensOf(target, complete) : 0;
}

bool IsTweening(const void* target) {
  Engine* e = Engine::CurrentOrNull();
  TweenSystem* s = e ? e->FindSystem<TweenSystem>() : nullptr;
  return s && s->IsTweening(target);
}

}  // namespace engine::Tweens
