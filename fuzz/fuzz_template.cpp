// A template text placed among the shipped resources (as "Fuzz/Input") and instantiated as an
// object of an empty scene, then played and drawn for a few frames: the loader, every component's
// authored fields, physics and drawing all see it. It may name the shipped templates, or itself.
#include "app/registrations.h"
#include "engine/assets/templates.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  app::RegisterAllComponents();
  fuzz::ResourcesCopy();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceResource(fuzz::ResourcesCopy(), "Fuzz/Input.json", fuzz::AsText(data, size));
  auto engine = fuzz::FreshEngine({.resourcesDir = fuzz::ResourcesCopy(), .draw = true});
  engine::Templates::Instantiate("Fuzz/Input");
  for (int frame = 0; frame < 5; ++frame) engine->Tick(engine->time().fixedDeltaTime);
  return 0;
}
