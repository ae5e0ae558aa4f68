#pragma once
// Haptic feedback when the player allows vibration. The last controller made is `Instance` and
// lives in the persistent scene.
#include "engine/object/component.h"
#include "engine/platform/haptics.h"

class VibrationController : public engine::Component {
 public:
  static VibrationController* Instance;

  engine::HapticType explosionVibration = engine::HapticType::HeavyImpact;

  void Awake() override;
  void OnDestroy() override;

  void ExplosionVibrate();
  // Nothing unless the saved options allow vibration; no plain-buzz fallback.
  void Haptic(engine::HapticType type);
};
