#pragma once
// LaserParticles: the beam's effects (the glow at the emitter, the sparks at the far end),
// played while the laser is on and stopped while it is off.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class ParticleSystem;
}

class LaserParticles : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particles;

  void EnablePartciles();  // spelled so in the templates' connections
  void DisableParticles();
};
