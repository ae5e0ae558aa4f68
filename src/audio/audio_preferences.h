#pragma once
// The player's saved sound options as the audio code sees them: one narrow seam to the player
// data record. The save code sets the getters once at start-up, e.g.
//
//   AudioPreferences::Current().sound = [] { return UserPreferences::instance()->playerData.sound; };
//
// A getter left empty reads as "on", so a run without save data plays sound and vibrates.
#include <functional>

struct AudioPreferences {
  std::function<bool()> sound;
  std::function<bool()> music;
  std::function<bool()> vibration;

  bool Sound() const { return !sound || sound(); }
  bool Music() const { return !music || music(); }
  bool Vibration() const { return !vibration || vibration(); }

  // The process-wide seam; Reset puts every getter back to "on" (tests).
  static AudioPreferences& Current();
  static void Reset() { Current() = AudioPreferences{}; }
};
