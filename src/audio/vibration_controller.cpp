/*
 * Gates each vibration on the saved option, read again on every call so that a change takes effect
 * at once.
 */
#include "audio/vibration_controller.h"

#include "audio/audio_preferences.h"
#include "engine/object/engine.h"

VibrationController* VibrationController::Instance = nullptr;

void VibrationController::Awake() {
  Instance = this;
  engine::Engine::Current().DontDestroyOnLoad(gameObject());
}

void VibrationController::OnDestroy() {
  // A newer controller may have replaced this one, and its pointer must survive the older one's
  // destruction.
  if (Instance == this) Instance = nullptr;
}

void VibrationController::ExplosionVibrate() { Haptic(explosionVibration); }

void VibrationController::Haptic(engine::HapticType type) {
  if (!AudioPreferences::Current().Vibration()) return;
  engine::Haptics::Vibrate(type);
}
