/*
 * Holds the one shared set of getters, created on first use.
 */
#include "audio/audio_preferences.h"

AudioPreferences& AudioPreferences::Current() {
  static AudioPreferences preferences;
  return preferences;
}
