/*
 * Counts and logs haptic requests by type. The enumerator's value indexes both the name table and
 * the counters, so each function taking a type checks its range first. The counters are global to
 * the process and outlive an engine until ResetCounts.
 */
#include "engine/platform/haptics.h"

#include <array>

#include "engine/core/log.h"

namespace engine {
namespace {

// Must stay in the order of HapticType: value 4, LightImpact, reads kNames[4].
constexpr const char* kNames[kHapticTypeCount] = {"Selection",   "Success",     "Warning",
                                                  "Failure",     "LightImpact", "MediumImpact",
                                                  "HeavyImpact", "RigidImpact", "SoftImpact"};
std::array<int, kHapticTypeCount> g_counts{};

}  // namespace

const char* HapticTypeName(HapticType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kHapticTypeCount ? kNames[i] : "Unknown";
}

// The match is exact and case-sensitive; `out` is left untouched when nothing matches.
bool ParseHapticType(std::string_view name, HapticType& out) {
  for (int i = 0; i < kHapticTypeCount; ++i) {
    if (name == kNames[i]) {
      out = static_cast<HapticType>(i);
      return true;
    }
  }
  return false;
}

namespace Haptics {

void Vibrate(HapticType type) {
  int i = static_cast<int>(type);
  // An out-of-range value is logged but not counted.
  if (i < 0 || i >= kHapticTypeCount) {
    Log::Warning("Haptic: unknown type {}", i);
    return;
  }
  ++g_counts[static_cast<size_t>(i)];
  Log::Info("Haptic: {}", kNames[i]);
}

int RequestCount() {
  int total = 0;
  for (int c : g_counts) total += c;
  return total;
}

int RequestCount(HapticType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kHapticTypeCount ? g_counts[static_cast<size_t>(i)] : 0;
}

void ResetCounts() { g_counts.fill(0); }

}  // namespace Haptics
}  // namespace engine
