/*
 * Adds up physics time in stateTime_ and flips the laser once it passes targetStateTime_, choosing
 * the next phase's length from the laser's actual state.
 */
#include "props/laser_switch.h"

#include "engine/time/time.h"
#include "props/laser_behaviour.h"

void LaserSwitch::Start() {
  if (laser) {
    if (enableOnStart) {
      targetStateTime_ = activeTime;
      laser->EnableLaser();
    } else {
      targetStateTime_ = inactiveTime;
      laser->DisableLaser();
    }
  }
  // Starting below zero lengthens only the first phase; later ones count from 0.
  stateTime_ = -startInterval;
}

void LaserSwitch::FixedUpdate() {
  if (!laser) return;
  stateTime_ += engine::Time::fixedDeltaTime();
  if (stateTime_ <= targetStateTime_) return;
  stateTime_ = 0.0f;
  if (laser->IsOn()) {
    targetStateTime_ = inactiveTime;
    laser->DisableLaser();
  } else {
    targetStateTime_ = activeTime;
    laser->EnableLaser();
  }
}
