/*
 * Maps keys to names and back through one table indexed by the enumerator's value, so the table
 * must follow the order of Key.
 */
#include "engine/platform/keys.h"

#include <array>

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(Key::Count);

constexpr std::array<const char*, kKeyCount> kNames = {
    "None",   "Escape", "Space",  "Enter",  "Backspace", "Tab",    "Backquote", "A",      "B",      "C",      "D",
    "E",      "F",      "G",      "H",      "I",         "J",      "K",         "L",      "M",      "N",      "O",
    "P",      "Q",      "R",      "S",      "T",         "U",      "V",         "W",      "X",      "Y",      "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",    "Alpha5", "Alpha6",    "Alpha7", "Alpha8", "Alpha9", "F1",
    "F2",     "F3",     "F4",     "F5",     "F6",        "F7",     "F8",        "F9",     "F10",    "F11",    "F12"};

// Missing entries would leave null pointers at the end of the array, which this catches; swapped
// names would still compile.
static_assert(kNames.back() != nullptr, "every key has a name");

}  // namespace

const char* KeyName(Key key) {
  int i = static_cast<int>(key);
  return (i >= 0 && i < kKeyCount) ? kNames[i] : "None";
}

std::optional<Key> KeyFromName(std::string_view name) {
  // Starts at 1 to skip "None", which KeyName also returns for values out of range.
  for (int i = 1; i < kKeyCount; ++i)
    if (name == kNames[i]) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace engine
