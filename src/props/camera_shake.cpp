/*
 * Moves its object in straight darts inside a shrinking disc. Shake only sets flags; the next
 * Update resets the clock and picks a heading, and later ones turn whenever the position reaches
 * the current limit. When time runs out the object returns to the position taken in Awake.
 */
#include "props/camera_shake.h"

#include "core/game_actions.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"

using engine::Vec2;

void CameraShake::Awake() { startPos_ = transform()->position(); }

void CameraShake::OnEnable() { GameActions::OnExplosionBoxDestroyed.Subscribe(this, &CameraShake::Shake); }

void CameraShake::OnDisable() { GameActions::OnExplosionBoxDestroyed.Unsubscribe(this, &CameraShake::Shake); }

void CameraShake::Shake() {
  shaking_ = true;
  firstFrame_ = true;
}

Vec2 CameraShake::NewDirection(float limit) const {
  // Heading from the current position to a random point of the disc turns an object at the edge
  // back inward.
  return (engine::Random::insideUnitCircle() * limit - transform()->position()).Normalized();
}

void CameraShake::MoveBackground() {
  if (backgroundTransform) backgroundTransform->SetPosition(transform()->position());
}

void CameraShake::Update() {
  if (!shaking_) return;
  if (firstFrame_) {
    direction_ = NewDirection(shakeRange);
    elapsed_ = 0.0f;
    firstFrame_ = false;
  }
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ > shakeTime) {
    transform()->SetPosition(startPos_);
    if (backgroundTransform) backgroundTransform->SetPosition({startPos_.x, startPos_.y});
    shaking_ = false;
    return;
  }
  // With the defaults, at 0.2 s of 0.4 s the limit is 0.5 × 0.35 = 0.175.
  const float limit = (1.0f - elapsed_ / shakeTime) * shakeRange;
  if (transform()->position().Length() >= limit) direction_ = NewDirection(limit);
  transform()->SetPosition(transform()->position() + direction_ * (shakeSpeed * engine::Time::deltaTime()));
  MoveBackground();
}
