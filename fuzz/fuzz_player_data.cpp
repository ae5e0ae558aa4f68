// The player's record as the save file holds it once decrypted: any text must give a record or
// nothing, and a record read back must survive another round through its own JSON.
#include <cstdlib>

#include "fuzz_support.h"
#include "save/player_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<PlayerData> record = PlayerData::FromJson(std::string(fuzz::AsText(data, size)));
  if (!record) return 0;
  const std::string saved = record->ToJson();
  bool whole = false;
  std::optional<PlayerData> again = PlayerData::FromJson(saved, "fuzz.dat", &whole);
  if (!again || !whole || again->ToJson() != saved) std::abort();  // what was saved reads back differently
  return 0;
}
