// A language file in place of the English texts, read by the game's text controller and asked
// for every text the shipped file has, in each of its forms.
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "localisation/language_controller.h"

namespace {

// The section names of the shipped English texts: the keys the game asks for.
std::vector<std::string> ShippedKeys() {
  std::vector<std::string> keys;
  std::ifstream in(std::string(TARVEK_RESOURCES_DIR) + "/Languages/Strings_English.ini");
  for (std::string line; std::getline(in, line);) {
    if (line.size() > 2 && line.front() == '[' && line.find(']') != std::string::npos)
      keys.push_back(line.substr(1, line.find(']') - 1));
  }
  return keys;
}

const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = ShippedKeys();
  return keys;
}

std::string Folder() { return fuzz::ScratchFolder() + "/language"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  Keys();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceResource(Folder(), "Languages/Strings_English.ini", fuzz::AsText(data, size));
  auto engine = fuzz::FreshEngine({.resourcesDir = Folder()});
  LanguageController* texts = LanguageController::instance();
  if (!texts) return 0;
  for (const std::string& key : Keys()) {
    texts->GetStringWithNewLines(key);
    texts->GetStringWithSpaces(key);
    texts->GetRichString(key);
    texts->GetStringFormated(key, {3, 12345678901LL, 2.5, std::string("7")});
  }
  return 0;
}
