// A progress file's bytes as the game reads them: Base64 of DES-CBC under the progress files'
// password, then the record inside.
#include "fuzz_support.h"
#include "levels/game_mode_progress.h"
#include "save/des_cipher.h"
#include "save/save_settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<std::string> text =
      DES::DecryptFromBase64(fuzz::AsText(data, size), SaveSettings::EncryptedFilePassword());
  GameModeProgress progress;
  if (text) progress.LoadJson(*text);
  return 0;
}
