/*
 * Pulls stretched links back in list order, so a mass is measured against a neighbour that has
 * already been corrected.
 */
#include "props/rope/distance_constrain.h"

#include <cmath>

namespace QuorvexRope {

void DistanceConstrain::Apply(std::vector<Particle>& particles, float /*time*/) {
  for (Particle& p : particles) {
    if (!p.previous) continue;
    const engine::Vec2 above = p.previous->Position();
    const engine::Vec2 d = p.Position() - above;
    const float sqr = d.SqrLength();
    if (sqr <= distanceSqr) continue;
    // With distance 2 and a gap of 4, the offset is scaled by 0.5.
    p.SetPosition(above + d * (distance / std::sqrt(sqr)));
    p.SetVelocity({});
  }
}

}  // namespace QuorvexRope
