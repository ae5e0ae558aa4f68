#pragma once
// GuidewayWalker: moves its kinematic body along a Guideway, once, back and forth or round a
// loop, at constant speed or easing into the ends. Switches drive it through MoveForward,
// MoveBackwards, StopMove and SetSpeed; whatever rides it (electric posts) follows WalkerMoved.
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/coroutine.h"

namespace engine {
class Rigidbody2D;
}
class Guideway;

enum class WalkerMoveType { OneShot = 0, Reverse = 1, Loop = 2 };
enum class WalkerMoveDirection { Forward = 1, Stop = 0, Backwards = -1 };

class GuidewayWalker : public engine::Component {
 public:
  // How close to an end (in track length) counts as there.
  static constexpr float epsilon = 0.001f;

  // Authored.
  engine::Ref<Guideway> guideway;  // without one the walker never moves
  WalkerMoveType moveType = WalkerMoveType::OneShot;
  float speed = 0.0f;       // track length per second
  float startDelay = 0.0f;  // seconds before the first movement
  WalkerMoveDirection startMoveDirection = WalkerMoveDirection::Forward;
  float startPosition = 0.0f;  // fraction of the track length
  bool moveSmoothing = false;
  float smoothTime = 0.3f;

  engine::Event<> WalkerMoved;

  void MoveForward() { ApplyMovement(currSpeed_, 1); }
  void MoveBackwards() { ApplyMovement(currSpeed_, -1); }
  void StopMove() { currDirection_ = 0; }
  void SetSpeed(float newSpeed) { ApplyMovement(newSpeed, currDirection_); }
  // Puts the walker back at startPosition along its track.
  void UpdateStartPosition();

  float distTraveled() const { return distTraveled_; }
  int currentDirection() const { return currDirection_; }

  void Start() override;
  void FixedUpdate() override;

 private:
  void ApplyMovement(float newSpeed, int direction);
  engine::Coroutine DelayedStart(float newSpeed, int direction);
  float NextDistance(float length, float dt);
  void PlaceAt(float distance, bool teleport);

  engine::Ref<engine::Rigidbody2D> body_;
  float distTraveled_ = 0.0f;
  float smoothingVelocity_ = 0.0f;
  int currDirection_ = 0;
  float currSpeed_ = 0.0f;
  bool isInit_ = false;
};
