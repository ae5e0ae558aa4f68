/*
 * Chooses the text language by matching the device language against the available list.
 */
#include "localisation/game_language.h"

#include <algorithm>

bool GameLanguage::IsAvailable(SystemLanguage language) {
  return std::find(availableLanguages.begin(), availableLanguages.end(), language) != availableLanguages.end();
}

SystemLanguage GameLanguage::GetSystemLanguageForDevice() {
  // Stored before the check, so it keeps the device's own language even when English is returned.
  currentDeviceLanguageSystem = DeviceSystemLanguage();
  if (!_isTestLanguage && IsAvailable(currentDeviceLanguageSystem)) return currentDeviceLanguageSystem;
  return SystemLanguage::English;
}
