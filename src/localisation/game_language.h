#pragma once
// Which languages have texts, and the choice for this device.
#include <vector>

#include "localisation/system_language.h"

class GameLanguage {
 public:
  static inline std::vector<SystemLanguage> availableLanguages = {SystemLanguage::English};
  static inline SystemLanguage currentDeviceLanguageSystem = SystemLanguage::Unknown;
  static inline bool _isTestLanguage = false;

  // The device language when the game has its texts, else English.
  static SystemLanguage GetSystemLanguageForDevice();
  static bool IsAvailable(SystemLanguage language);
};
