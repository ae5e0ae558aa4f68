// A rig description, built as a character dressed in the shipped atlas and drawn.
#include "rig_stage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (auto description = fuzz::ReadInput<engine::RigDescription>(data, size))
    fuzz::PlayRig({.description = description});
  return 0;
}
