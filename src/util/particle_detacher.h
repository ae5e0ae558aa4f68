#pragma once
// Lets a particle effect outlive the object it rides on: when the object dies, the effect moves
// to the scene root, stops emitting and goes once its last particles have faded.
#include "engine/object/component.h"

class ParticleDetacher : public engine::Component {
 public:
  void Detach();
};
