/*
 * Switches an authored motor off at Start and back on from a coroutine, while SetMotorSpeed can
 * turn it on at any time.
 */
#include "props/pinned_physical_object.h"

#include "engine/object/game_object.h"
#include "engine/physics/joints.h"

void PinnedPhysicalObject::Awake() { joint_ = gameObject()->GetComponent<engine::HingeJoint2D>(); }

void PinnedPhysicalObject::Start() {
  // A motor authored as off stays off: no coroutine is started for it.
  if (!joint_ || !joint_->useMotor()) return;
  joint_->SetUseMotor(false);
  StartCoroutine(StartMotorLater());
}

engine::Coroutine PinnedPhysicalObject::StartMotorLater() {
  co_await engine::WaitForSeconds{startDelay};
  // The joint may have gone during the wait.
  if (joint_) joint_->SetUseMotor(true);
}

void PinnedPhysicalObject::SetMotorSpeed(float speed) {
  if (!joint_) return;
  engine::JointMotor2D motor = joint_->motor();
  motor.motorSpeed = speed;
  joint_->SetMotor(motor);
  joint_->SetUseMotor(true);
}
