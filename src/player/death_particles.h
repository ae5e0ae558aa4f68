#pragma once
// Which effect to spawn when something dies of a given cause.
#include <vector>

#include "engine/assets/template_ref.h"
#include "props/death_cause.h"

struct DeathParticle {
  DeathCause cause = DeathCause::DEFAULT;
  engine::TemplateRef particlesPrefab;
};

struct DeathParticles {
  std::vector<DeathParticle> particles;

  // The first entry's effect for that cause, or null.
  const engine::TemplateRef* GetParticles(DeathCause cause) const {
    for (const DeathParticle& p : particles)
      if (p.cause == cause && p.particlesPrefab) return &p.particlesPrefab;
    return nullptr;
  }
};
