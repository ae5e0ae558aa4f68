#pragma once
// Shakes the level camera after each box blast: the camera darts about inside a disc around
// the world origin whose radius shrinks to nothing over the shake, then settles back.
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Transform;
}

class CameraShake : public engine::Component {
 public:
  float shakeRange = 0.35f;                            // world units
  float shakeTime = 0.4f;                              // seconds
  float shakeSpeed = 9.0f;                             // world units per second
  engine::Ref<engine::Transform> backgroundTransform;  // optional, moved with the camera

  bool IsShaking() const { return shaking_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Starts a shake from full range, cutting short a running one.
  void Shake();

 private:
  engine::Vec2 NewDirection(float limit) const;
  void MoveBackground();
  engine::Vec2 startPos_;
  engine::Vec2 direction_;
  float elapsed_ = 0.0f;
  bool shaking_ = false;
  bool firstFrame_ = false;
};
