// A rig description, built as a character dressed in the shipped atlas and drawn.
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
  auto description = engine::RigDescription::FromJson("Fuzz", *j, error);
  if (description) fuzz::PlayRig({.description = description});
  return 0;
}
