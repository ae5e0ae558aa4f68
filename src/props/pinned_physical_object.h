#pragma once
// PinnedPhysicalObject: a hinged prop whose authored motor waits startDelay seconds before it
// turns, so a level can open before its wheels start; switches change the motor's speed.
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/coroutine.h"

namespace engine {
class HingeJoint2D;
}

class PinnedPhysicalObject : public engine::Component {
 public:
  float startDelay = 0.0f;

  void Awake() override;
  void Start() override;
  // Turns the motor on at this speed (degrees per second), keeping its maximum torque.
  void SetMotorSpeed(float speed);

 private:
  engine::Coroutine StartMotorLater();

  engine::Ref<engine::HingeJoint2D> joint_;
};
