#pragma once
// Owns the player's record: loads it from the encrypted save file at creation and writes the
// whole record back on every Save().
#include <string>

#include "core/singleton.h"
#include "save/player_data.h"

class UserPreferences : public Singleton<UserPreferences> {
 public:
  // Appended to the persistent-data folder as it is (it starts with its own separator).
  std::string userPreferencesFile = "/userPreferences.dat";
  PlayerData playerData;
  int playTimeSaveInterval = 10;

  void Awake() override;

  // Stamps saveDate and writes the file; false when the write failed (the old file stays).
  bool Save();
  // Replaces playerData by what the file holds, or a new record. A file that exists but cannot be
  // read back is kept aside as "<file>.damaged" and the record starts from the defaults.
  void Load();
  // Load, then count play time every playTimeSaveInterval seconds of game time.
  void InitializePlayerData();

  std::string SavePath() const;

 private:
  engine::Coroutine CountPlayTime();
  bool playTimeRunning_ = false;
};
