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

  // Stamps saveDate and writes the file; false when the write failed (the old file stays) or
  // when saves are stopped for this run.
  bool Save();
  // Replaces playerData by what the file holds, or a new record. A file that was not read whole
  // is copied aside as "<file>.damaged" (once a run) and the record keeps what could be read. A
  // file that exists but cannot be read is never written over: saves stop for this run.
  void Load();
  // Load, then count play time every playTimeSaveInterval seconds of game time.
  void InitializePlayerData();

  std::string SavePath() const;
  // The running game's record (null when the singleton is gone at the end of a run), and a save
  // of it: what the panels, the level controller and the analytics change between saves.
  static PlayerData* CurrentData();
  static void SaveCurrent();
  bool savesStopped() const { return savesStopped_; }

 private:
  engine::Coroutine CountPlayTime();
  // Copies the file aside unless this run already did and has not saved since.
  void KeepDamagedOnce(const std::string& problem);
  bool playTimeRunning_ = false;
  bool savesStopped_ = false;
  bool keptAside_ = false;
};
