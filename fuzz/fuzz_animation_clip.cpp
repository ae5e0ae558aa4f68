// An animation clip, played by a one-state controller on the shipped humanoid.
#include "engine/render/animation_clip.h"
#include "rig_stage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto clip = fuzz::ReadInput<engine::AnimationClip>(data, size);
  if (!clip) return 0;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Fuzz";
  controller->states.push_back({.name = "Play", .clip = clip, .speed = 1.0f, .transitions = {}});
  fuzz::PlayRig({.controller = controller});
  return 0;
}
