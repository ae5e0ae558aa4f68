#pragma once
// TimedButton: a button that springs back. Pressed, it sinks by pressedOffset and its dial arrow
// sweeps from rest to end over timeToUnpress; then OnUnpressed fires, the arrow swings back over
// unpressAnimationTime and the button rises, ready again. Presses meanwhile are ignored.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/coroutine.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

class TimedButton : public engine::Component {
 public:
  float timeToUnpress = 2.0f;
  float unpressAnimationTime = 0.5f;
  engine::Ref<engine::Transform> pushTransform;
  engine::Vec2 pressedOffset;
  engine::Ref<engine::Transform> arrowTransform;
  engine::Vec2 arrowRotationMinMax;  // degrees: x at rest, y when the time is up
  engine::Event<> OnPressed;
  engine::Event<> OnUnpressed;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void PressButton();
  bool isPressed() const { return isPressed_; }

 private:
  engine::Coroutine SpringBack();
  void SetArrow(float from, float to, float t);

  bool isPressed_ = false;
};
