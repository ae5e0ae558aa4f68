/*
 * Frees an effect from its parent, stops its particle systems and destroys its object after a
 * delay.
 */
#include "util/particle_detacher.h"

#include <algorithm>
#include <vector>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/particle_system.h"

void ParticleDetacher::Detach() {
  transform()->SetParent(nullptr, true);
  std::vector<engine::ParticleSystem*> effects;
  gameObject()->GetComponentsInChildren(effects, true);
  float fade = 0.0f;
  for (auto* p : effects) {
    p->Stop(false);
    // The longest lifetime wins: 0.5 and 2 seconds give 2.
    fade = std::max(fade, p->startLifetime.max);
  }
  engine::Destroy(gameObject(), fade);
}
