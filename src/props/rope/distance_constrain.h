#pragma once
// DistanceConstrain: no mass of the rope strays further than `distance` from the one above it;
// one that does is put back at that distance and stopped.
#include "props/rope/i_constrain.h"

namespace QuorvexRope {

class DistanceConstrain : public IConstrain {
 public:
  explicit DistanceConstrain(float maxDistance) : distance(maxDistance), distanceSqr(maxDistance * maxDistance) {}

  float distance;
  float distanceSqr;

  void Apply(std::vector<Particle>& particles, float time) override;
};

}  // namespace QuorvexRope
