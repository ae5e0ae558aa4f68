// An input script as `--script` reads it: any text gives entries sorted by time, or an error.
#include <algorithm>
#include <cstdlib>

#include "app/input_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  app::InputScript script = app::ParseInputScript(std::string(fuzz::AsText(data, size)), "fuzz.json");
  if (!script.ok()) return 0;
  auto byTime = [](const app::ScriptEntry& a, const app::ScriptEntry& b) { return a.t < b.t; };
  if (!std::is_sorted(script.entries.begin(), script.entries.end(), byTime)) std::abort();
  return 0;
}
