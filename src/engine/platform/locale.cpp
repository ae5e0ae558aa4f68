/*
 * Cuts the region out of a locale name by plain string search.
 */
#include "engine/platform/locale.h"

#include <cstdlib>

namespace engine::Locale {

std::string RegionOf(const std::string& locale) {
  const size_t underscore = locale.find('_');
  if (underscore == std::string::npos) return "";
  const size_t end = locale.find_first_of(".@", underscore + 1);
  // In "pt_BR.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters remain.
  return locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

std::string RegionCode() {
  const char* lang = std::getenv("LANG");
  return lang ? RegionOf(lang) : "";
}

}  // namespace engine::Locale
