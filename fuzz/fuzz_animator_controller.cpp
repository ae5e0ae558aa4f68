// An animator controller (its clips loaded by name from the shipped ones), driving the shipped
// humanoid with every parameter set.
#include <nlohmann/json.hpp>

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
  auto controller = engine::AnimatorController::FromJson("Fuzz", *j, error);
  if (controller) fuzz::PlayRig({.controller = controller});
  return 0;
}
