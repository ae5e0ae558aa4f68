/*
 * Both methods walk the same list and skip references that are empty.
 */
#include "props/laser_particles.h"

#include "engine/render/particle_system.h"

void LaserParticles::EnablePartciles() {
  for (const auto& p : particles)
    if (p) p->Play(true);
}

void LaserParticles::DisableParticles() {
  for (const auto& p : particles)
    if (p) p->Stop(true);
}
