// A rig atlas, dressing the shipped humanoid and drawn.
#include "rig_stage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (auto atlas = fuzz::ReadInput<engine::RigAtlas>(data, size)) fuzz::PlayRig({.atlas = atlas});
  return 0;
}
