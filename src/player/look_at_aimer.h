#pragma once
// Turns one part of the rig (the throwing arm) toward the aim, and swings it back to its rest
// rotation after the release: at once, or after a short hold at 360°/s.
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/coroutine.h"
#include "player/i_aim_listener.h"

namespace engine {
class Rig;
}

class LookAtAimer : public engine::Component, public IAimListener {
 public:
  static constexpr float kHoldSeconds = 0.25f;
  static constexpr float kSwingDegreesPerSecond = 360.0f;

  engine::Ref<engine::Transform> rotateTransform;
  bool animate = false;
  float defaultRotation = 0.0f;  // local rotation of the part at creation
  // A rig builds its bones at run time, so a template names the bone instead: found at Start
  // when rotateTransform is unset.
  engine::Ref<engine::Rig> rig;
  std::string boneName;
  // Added to the aim angle: 90 for a bone that hangs along its -y axis, as the arms do.
  float angleOffset = 0.0f;

  void Awake() override;
  void Start() override;
  void OnAimBegin(engine::Vec2 point) override;
  void OnAimUpdate(engine::Vec2 point) override { SetRotation(point); }
  void OnAimEnd(engine::Vec2 point) override;

  void SetRotation(engine::Vec2 direction);
  bool IsSwingingBack() const { return swing_ != 0; }

 private:
  engine::Coroutine ThrowAnimationEnumerator();
  engine::CoroutineId swing_ = 0;
};
