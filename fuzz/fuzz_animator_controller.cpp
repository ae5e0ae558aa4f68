// An animator controller (its clips loaded by name from the shipped ones), driving the shipped
// humanoid with every parameter set.
#include "rig_stage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (auto controller = fuzz::ReadInput<engine::AnimatorController>(data, size))
    fuzz::PlayRig({.controller = controller});
  return 0;
}
