/*
 * Points one part of a rig along the aim and returns it to its rest angle on release. The rest
 * angle is read as soon as the part is known: in Awake for an assigned part, in Start for one
 * found by bone name. swing_ holds the id of the running return swing, zero when there is none,
 * and a new aim stops that swing before it sets the angle, since the two would otherwise both
 * write the rotation.
 */
#include "player/look_at_aimer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/rig.h"
#include "engine/time/time.h"

using engine::Vec2;

void LookAtAimer::Awake() {
  if (rotateTransform) defaultRotation = rotateTransform->localRotation();
}

void LookAtAimer::Start() {
  if (rotateTransform || boneName.empty() || !rig) return;
  rotateTransform = rig->Bone(boneName);
  if (rotateTransform)
    defaultRotation = rotateTransform->localRotation();
  else
    engine::Log::Error("LookAtAimer on '{}': the rig has no bone '{}'", gameObject()->name(), boneName);
}

void LookAtAimer::OnAimBegin(Vec2 point) {
  if (swing_ != 0) {
    StopCoroutine(swing_);
    swing_ = 0;
  }
  SetRotation(point);
}

void LookAtAimer::SetRotation(Vec2 direction) {
  engine::Transform* part = rotateTransform.get();
  if (!part) return;
  // An aim of (0, 1) gives 90; with an angleOffset of 90 the part is turned to 180, or to 0 on a
  // mirrored rig.
  float angle = std::atan2(direction.y, direction.x) * engine::kRad2Deg + angleOffset;
  // A mirrored rig points its part the other way round.
  if (part->lossyScale().x <= 0.0f) angle -= 180.0f;
  part->SetRotation(angle);
}

void LookAtAimer::OnAimEnd(Vec2 /*point*/) {
  if (!rotateTransform) return;
  if (animate) {
    if (swing_ != 0) StopCoroutine(swing_);
    swing_ = StartCoroutine(ThrowAnimationEnumerator());
  } else {
    rotateTransform->SetLocalRotation(defaultRotation);
  }
}

engine::Coroutine LookAtAimer::ThrowAnimationEnumerator() {
  float current = rotateTransform ? rotateTransform->localRotation() : defaultRotation;
  const float target = defaultRotation;
  co_await engine::WaitForSeconds{kHoldSeconds};
  while (rotateTransform) {
    // The shorter way round the circle, landing exactly on the target when within reach.
    float delta = engine::WrapAngle(target - current);
    // At 60 frames a second a step is 6 degrees. From 350 to a rest of 10 the angle passes 356,
    // 362 and 368, then lands on 10.
    float step = kSwingDegreesPerSecond * engine::Time::deltaTime();
    current = std::fabs(delta) <= step ? target : current + (delta > 0.0f ? step : -step);
    rotateTransform->SetLocalRotation(current);
    if (std::fabs(engine::WrapAngle(current - target)) < 0.1f) {
      rotateTransform->SetLocalRotation(defaultRotation);
      break;
    }
    co_await engine::NextFrame{};
  }
  // Also reached when the part disappears in mid-swing, so IsSwingingBack does not stay true.
  swing_ = 0;
}
