// One mode's progress record as its file holds it once decrypted; a record read back must
// survive another round through its own JSON.
#include <cstdlib>

#include "fuzz_support.h"
#include "levels/game_mode_progress.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Outcome = GameModeProgress::LoadOutcome;
  GameModeProgress progress;
  if (progress.LoadJson(std::string(fuzz::AsText(data, size))) == Outcome::NotARecord) return 0;
  const std::string saved = progress.ToJson();
  GameModeProgress again;
  if (again.LoadJson(saved) != Outcome::Whole || again.ToJson() != saved)
    std::abort();  // what was saved reads back differently
  return 0;
}
