/*
 * Turns a distance along the track into a position: each physics step FixedUpdate takes the next
 * distance, applies the end rule of moveType, stores it, places the walker and raises WalkerMoved.
 * Speed and direction change through ApplyMovement, which sends the first real start through a
 * delayed coroutine. Start fetches the body before the first placement, because PlaceAt picks body
 * or transform by it.
 */
#include "props/guideway_walker.h"

#include "engine/core/math.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/time/time.h"
#include "props/guideway.h"

void GuidewayWalker::Start() {
  body_.Reset(gameObject()->GetComponent<engine::Rigidbody2D>());
  if (guideway) UpdateStartPosition();
  ApplyMovement(speed, static_cast<int>(startMoveDirection));
}

void GuidewayWalker::UpdateStartPosition() {
  Guideway* track = guideway.get();
  if (!track) return;
  distTraveled_ = startPosition * track->MaxDistance();
  PlaceAt(distTraveled_, true);
}

void GuidewayWalker::ApplyMovement(float newSpeed, int direction) {
  // Only the very first real start waits for startDelay; later switches act at once.
  if (!isInit_ && newSpeed != 0.0f && direction != 0) {
    isInit_ = true;
    StartCoroutine(DelayedStart(newSpeed, direction));
    return;
  }
  currSpeed_ = newSpeed;
  currDirection_ = direction;
}

engine::Coroutine GuidewayWalker::DelayedStart(float newSpeed, int direction) {
  co_await engine::WaitForSeconds{startDelay};
  currSpeed_ = newSpeed;
  currDirection_ = direction;
}

float GuidewayWalker::NextDistance(float length, float dt) {
  // Direction is the sign of the step: speed 2, a step of 0.02 s and direction -1 take 5 to 4.96.
  if (!moveSmoothing) return distTraveled_ + currSpeed_ * dt * static_cast<float>(currDirection_);
  const float target = currDirection_ == 1 ? length : 0.0f;
  return engine::SmoothDamp(distTraveled_, target, smoothingVelocity_, smoothTime, dt, speed);
}

void GuidewayWalker::FixedUpdate() {
  Guideway* track = guideway.get();
  if (currDirection_ == 0 || !track) return;
  const float length = track->MaxDistance();
  float d = NextDistance(length, engine::Time::fixedDeltaTime());
  switch (moveType) {
    case WalkerMoveType::Loop:
      // The overshoot is dropped, not carried over: on a track of length 10, 10.03 becomes 0.
      if (d >= length - epsilon)
        d = 0.0f;
      else if (d <= epsilon)
        d = length;
      break;
    case WalkerMoveType::Reverse:
      if (d >= length - epsilon || d <= epsilon) {
        currDirection_ = -currDirection_;
        d = engine::Clamp(d, 0.0f, length);
      }
      break;
    case WalkerMoveType::OneShot:
      d = engine::Clamp(d, 0.0f, length);
      break;
  }
  distTraveled_ = d;
  PlaceAt(d, false);
  WalkerMoved.Raise();
}

void GuidewayWalker::PlaceAt(float distance, bool teleport) {
  const engine::Vec2 at = guideway->GetPointAtDistance(distance);
  engine::Rigidbody2D* body = body_.get();
  if (!body) {
    transform()->SetPosition(at);
  } else if (teleport) {
    // A teleport writes both, so neither is left at the old place; an ordinary step only gives the
    // body its target.
    body->SetPosition(at);
    transform()->SetPosition(at);
  } else {
    body->MovePosition(at);
  }
}
