#include "props/props_registry.h"

#include "engine/assets/component_registration.h"
#include "props/destructible.h"

void RegisterPropComponents() {
  using namespace engine;
  RegisterEnumValues<DeathCause>("DeathCause", {{"DEFAULT", 0},
                                                {"SAW", 1},
                                                {"SPIKES", 2},
                                                {"TAZER", 3},
                                                {"LASER", 4},
                                                {"COLLISION", 5},
                                                {"EXPLOSION", 6},
                                                {"KATANA", 7},
                                                {"KUNAI", 8}});
  RegisterRecord<DeathCauseEvent>("DeathCauseEvent")
      .Field("deathCause", &DeathCauseEvent::deathCause)
      .Field("deathEvent", &DeathCauseEvent::deathEvent);
  RegisterComponent<Destructible>("Destructible")
      .Field("DestroyOnCollison", &Destructible::DestroyOnCollison)
      .Field("deathEvents", &Destructible::deathEvents)
      .Event("onDeath", &Destructible::onDeath)
      .Operation("CallDestruction", &Destructible::CallDestruction, {Param("deathCause")});
}
