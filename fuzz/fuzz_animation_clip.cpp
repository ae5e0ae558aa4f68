// An animation clip, played by a one-state controller on the shipped humanoid.
#include <nlohmann/json.hpp>

#include "engine/render/animation_clip.h"
#include "fuzz_support.h"
#include "rig_stage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<nlohmann::json> j = fuzz::ParseInput(fuzz::AsText(data, size));
  if (!j) return 0;
  std::string error;
  auto clip = engine::AnimationClip::FromJson("Fuzz", *j, error);
  if (!clip) return 0;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Fuzz";
  controller->states.push_back({.name = "Play", .clip = clip, .speed = 1.0f, .transitions = {}});
  fuzz::PlayRig({.controller = controller});
  return 0;
}
