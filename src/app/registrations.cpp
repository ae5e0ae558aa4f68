#include "app/registrations.h"

#include "engine/assets/engine_registrations.h"

namespace app {

void RegisterAllComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterPhysicsComponents();
}

}  // namespace app
