#pragma once
// A rule applied to the spring rope after each sub-step.
#include <vector>

#include "props/rope/particle.h"

namespace QuorvexRope {

class IConstrain {
 public:
  virtual ~IConstrain() = default;
  virtual void Apply(std::vector<Particle>& particles, float time) = 0;
};

}  // namespace QuorvexRope
