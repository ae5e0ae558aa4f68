#pragma once
// LaserSwitch: turns a laser on and off on a timeline, counted in physics steps: after an initial
// wait of startInterval, phases of activeTime (on) and inactiveTime (off) alternate. With
// startInterval 1, activeTime 2, inactiveTime 3 the laser is on for 3 s, off for 3, on for 2...
#include "engine/object/component.h"
#include "engine/object/object.h"

class LaserBehaviour;

class LaserSwitch : public engine::Component {
 public:
  engine::Ref<LaserBehaviour> laser;
  float startInterval = 0.0f;
  float activeTime = 1.0f;
  float inactiveTime = 1.0f;
  bool enableOnStart = true;

  void Start() override;
  void FixedUpdate() override;

 private:
  float stateTime_ = 0.0f;
  float targetStateTime_ = 0.0f;
};
