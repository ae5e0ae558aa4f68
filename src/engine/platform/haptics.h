#pragma once
// Haptic feedback. The desktop build has no motor: each request is logged and counted, which is
// also what tests look at. A phone build puts its vibrator behind the same calls.
#include <string_view>

namespace engine {

enum class HapticType {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact
};
constexpr int kHapticTypeCount = 9;

const char* HapticTypeName(HapticType type);
// By name ("MediumImpact"); false for an unknown name.
bool ParseHapticType(std::string_view name, HapticType& out);

namespace Haptics {
// Plays one haptic of the type. Logs "Haptic: <type>".
void Vibrate(HapticType type);
// Requests made since the last reset: all of them, or of one type.
int RequestCount();
int RequestCount(HapticType type);
void ResetCounts();
}  // namespace Haptics

}  // namespace engine
