/*
 * Each physics step wraps the body's angle, or the transform's without a body, clamps it and
 * writes it back only if it changed.
 */
#include "props/hinge_joint_motor_force_limits.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"

namespace {

float Angle0To360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

float HingeJointMotorForceLimits::Clamped(float degrees) const {
  float z = Angle0To360(degrees);
  // With limits 30 and 90, 10 rises to 30, but 350 passes this test and drops to 90.
  if (z < lowerLimit) z = lowerLimit;
  z = Angle0To360(z);
  if (z > upperLimit) z = upperLimit;
  return z;
}

void HingeJointMotorForceLimits::FixedUpdate() {
  auto* body = gameObject()->GetComponent<engine::Rigidbody2D>();
  const float z = Angle0To360(body ? body->rotation() : transform()->rotation());
  const float clamped = Clamped(z);
  if (clamped == z) return;
  if (body)
    body->SetRotation(clamped);
  else
    transform()->SetRotation(clamped);
}
