/*
 * Registers the indicator record and the factory component that uses it, tying each registered
 * name to the C++ member that holds its value.
 */
#include "levels/levels_registry.h"

#include "engine/assets/component_registration.h"
#include "levels/mode_indicator_factory.h"

void RegisterLevelComponents() {
  using namespace engine;
  RegisterRecord<ModeIndicatorPrefab>("ModeIndicatorPrefab")
      .Field("mode", &ModeIndicatorPrefab::mode)
      .Field("prefab", &ModeIndicatorPrefab::prefab);
  RegisterComponent<ModeIndicatorFactory>("ModeIndicatorFactory")
      .Field("modesIndicatorsPrefabs", &ModeIndicatorFactory::modesIndicatorsPrefabs);
}
