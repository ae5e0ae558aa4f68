#include "app/registrations.h"

#include "engine/assets/engine_registrations.h"
#include "engine/render/animation_registry.h"

namespace app {

void RegisterAllComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterPhysicsComponents();
  engine::RegisterAnimationComponents();
}

}  // namespace app
