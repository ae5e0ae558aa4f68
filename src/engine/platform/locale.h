#pragma once
// The device's region, from the locale the environment gives (LANG, e.g. "de_DE.UTF-8" → "DE").
// The code is returned as written: "de_de" gives "de", which matches no upper-case region list.
#include <string>

namespace engine::Locale {

// The region part of a locale name ("pt_BR.UTF-8@euro" → "BR"); "" when it has none.
std::string RegionOf(const std::string& locale);
// The region of LANG; "" when unset or without a region ("C", "POSIX").
std::string RegionCode();

}  // namespace engine::Locale
