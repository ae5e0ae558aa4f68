// A particle preset applied to an emitter that then plays, moves and is drawn for a few frames.
#include <nlohmann/json.hpp>

#include "engine/object/game_object.h"
#include "engine/render/particle_system.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<nlohmann::json> preset = fuzz::ParseInput(fuzz::AsText(data, size));
  if (!preset) return 0;
  auto engine = fuzz::FreshEngine({.draw = true});
  engine::GameObject* object = engine::GameObject::Create("Emitter");
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  std::string error;
  if (!particles->ApplyJson(*preset, error)) return 0;
  particles->Play();
  particles->Emit(16);
  for (int frame = 0; frame < 8; ++frame) {
    object->transform()->SetPosition({0.3f * static_cast<float>(frame), 0.0f});
    engine->Tick(engine->time().fixedDeltaTime);
  }
  return 0;
}
