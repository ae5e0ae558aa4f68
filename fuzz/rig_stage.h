#pragma once
// A character on stage for the rig and animation fuzz targets: a rig built from a description,
// dressed in an atlas and driven by a controller, then played and drawn for a few frames. Each
// part left null is the shipped humanoid's own (the controller: none).
#include <memory>

#include "engine/render/animator_controller.h"
#include "engine/render/rig.h"
#include "engine/render/rig_atlas.h"

namespace fuzz {

struct RigParts {
  std::shared_ptr<const engine::RigDescription> description;
  std::shared_ptr<const engine::RigAtlas> atlas;
  std::shared_ptr<const engine::AnimatorController> controller;
};

void PlayRig(const RigParts& parts);

}  // namespace fuzz
