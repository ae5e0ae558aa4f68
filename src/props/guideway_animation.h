#pragma once
// GuidewayAnimation: turns the gears drawn along a guideway's track (the child named "Gear" of
// each piece under lineHolder), so the track looks driven.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Transform;
}

class GuidewayAnimation : public engine::Component {
 public:
  float rotationSpeed = 90.0f;  // degrees per second
  engine::Ref<engine::Transform> lineHolder;

  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Ref<engine::Transform>> gears_;
};
