// The save file's bytes as the game reads them at start-up: Base64 of DES-CBC under the player
// record's password, then the record inside.
#include "fuzz_support.h"
#include "save/des_cipher.h"
#include "save/player_data.h"
#include "save/save_settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<std::string> text =
      DES::DecryptFromBase64(fuzz::AsText(data, size), SaveSettings::UserPreferencesPassword());
  if (text) PlayerData::FromJson(*text);
  return 0;
}
