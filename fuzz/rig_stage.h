#pragma once
// A character on stage for the rig and animation fuzz targets: a rig built from a description,
// dressed in an atlas and driven by a controller, then played and drawn for a few frames. Each
// part left null is the shipped humanoid's own (the controller: none).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/animator_controller.h"
#include "engine/render/rig.h"
#include "engine/render/rig_atlas.h"
#include "fuzz_support.h"

namespace fuzz {

struct RigParts {
  std::shared_ptr<const engine::RigDescription> description;
  std::shared_ptr<const engine::RigAtlas> atlas;
  std::shared_ptr<const engine::AnimatorController> controller;
};

void PlayRig(const RigParts& parts);

// The input read as T's JSON (T::FromJson, as the game loads it); null when it is refused.
template <class T>
std::shared_ptr<const T> ReadInput(const uint8_t* data, size_t size) {
  std::optional<nlohmann::json> j = ParseInput(AsText(data, size));
  if (!j) return nullptr;
  std::string error;
  return T::FromJson("Fuzz", *j, error);
}

}  // namespace fuzz
