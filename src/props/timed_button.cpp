/*
 * A press, by contact or by direct call, starts one coroutine that runs the whole cycle of
 * countdown, release and return. The pressed flag is held from the press until the coroutine's
 * last step, so two cycles never overlap.
 */
#include "props/timed_button.h"

#include "engine/object/transform.h"
#include "engine/time/time.h"

void TimedButton::Awake() { SetArrow(arrowRotationMinMax.x, arrowRotationMinMax.x, 0.0f); }

void TimedButton::OnTriggerEnter2D(engine::Collider2D* /*other*/) { PressButton(); }

void TimedButton::PressButton() {
  if (isPressed_) return;
  // Set before the event is raised, so a handler that presses the button again returns at once.
  isPressed_ = true;
  OnPressed.Raise();
  if (pushTransform) pushTransform->SetLocalPosition(pushTransform->localPosition() + pressedOffset);
  StartCoroutine(SpringBack());
}

// Turning about z alone, the shortest way round, as a rotation interpolation does.
void TimedButton::SetArrow(float from, float to, float t) {
  if (!arrowTransform) return;
  // From 350 to 10 degrees the difference of -340 wraps to 20, so halfway gives 360 rather than
  // 180.
  arrowTransform->SetLocalRotation(from + engine::WrapAngle(to - from) * engine::Clamp01(t));
}

engine::Coroutine TimedButton::SpringBack() {
  const float rest = arrowRotationMinMax.x;
  const float end = arrowRotationMinMax.y;
  float t = 0.0f;
  while (t <= timeToUnpress) {
    // With a zero duration the loop still runs once, and the arrow goes straight to the end
    // without a division by zero.
    SetArrow(rest, end, timeToUnpress > 0.0f ? t / timeToUnpress : 1.0f);
    t += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  OnUnpressed.Raise();
  t = 0.0f;
  while (t <= unpressAnimationTime) {
    SetArrow(end, rest, unpressAnimationTime > 0.0f ? t / unpressAnimationTime : 1.0f);
    t += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  if (pushTransform) pushTransform->SetLocalPosition(pushTransform->localPosition() - pressedOffset);
  SetArrow(rest, rest, 0.0f);
  isPressed_ = false;
}
