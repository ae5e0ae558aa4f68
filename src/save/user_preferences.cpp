/*
 * Keeps the player record in memory and moves it between playerData and the encrypted file. Load
 * sorts out what the file turned out to be, and two flags carry the result on to Save:
 * savesStopped_ blocks writing for the rest of the run, keptAside_ records that a damaged file
 * already has its copy. A coroutine adds play time to the record in memory, which reaches the disk
 * with the next Save.
 */
#include "save/user_preferences.h"

#include <ctime>
#include <filesystem>

#include "engine/core/log.h"
#include "save/encrypted_file.h"
#include "save/save_settings.h"

namespace {

// The desktop's short date and long time, as "12/22/2026 11:05:09 PM".
std::string LocalDateTimeText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[64];
  // Hour 0 becomes 12 and hour 13 becomes 1.
  int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  std::snprintf(buffer, sizeof buffer, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900, hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
  return buffer;
}

}  // namespace

void UserPreferences::Awake() {
  Singleton<UserPreferences>::Awake();
  Load();
}

std::string UserPreferences::SavePath() const { return SaveSettings::PersistentDataPath() + userPreferencesFile; }

void UserPreferences::Load() {
  // Reset first, so each early return below leaves a new record.
  playerData = PlayerData{};
  if (savesStopped_) return;  // what stands there was reported when it was first found
  std::string path = SavePath();
  auto file = EncryptedFile::ReadEncrypted(path, SaveSettings::UserPreferencesPassword());
  switch (file.status) {
    case EncryptedFile::ReadResult::Missing: return;  // a new player
    case EncryptedFile::ReadResult::Unreadable: savesStopped_ = true; return;
    case EncryptedFile::ReadResult::Damaged: KeepDamagedOnce("could not be decrypted; the record starts afresh"); return;
    case EncryptedFile::ReadResult::Read: break;
  }
  bool whole = false;
  // The bare file name is passed only to label warnings.
  auto data = PlayerData::FromJson(file.text, std::filesystem::path(path).filename().string(), &whole);
  if (data) playerData = std::move(*data);
  if (!data) KeepDamagedOnce("holds no record; the record starts afresh");
  // The readable members are already in use here; the copy preserves the original before a Save
  // replaces it.
  if (data && !whole) KeepDamagedOnce("had members that could not be read; the others keep their values");
}

void UserPreferences::KeepDamagedOnce(const std::string& problem) {
  if (keptAside_) return;
  keptAside_ = EncryptedFile::KeepDamaged(SavePath(), problem);
  // Without a copy, the next Save would destroy the only original.
  if (!keptAside_) savesStopped_ = true;
}

bool UserPreferences::Save() {
  if (savesStopped_) return false;
  // Must precede ToJson, or the file would carry the previous date.
  playerData.saveDate = LocalDateTimeText();
  if (!EncryptedFile::WriteEncrypted(SavePath(), playerData.ToJson(), SaveSettings::UserPreferencesPassword()))
    return false;
  keptAside_ = false;  // the file is whole again: a later damage is kept anew
  return true;
}

void UserPreferences::InitializePlayerData() {
  Load();
  // A repeated call reloads the record but must not start a second counter, which would count time
  // twice.
  if (playTimeRunning_) return;
  playTimeRunning_ = true;
  StartCoroutine(CountPlayTime());
}

engine::Coroutine UserPreferences::CountPlayTime() {
  for (;;) {
    co_await engine::WaitForSeconds{static_cast<float>(playTimeSaveInterval)};
    // Goes through playerData on each round, so counting carries on in the record a later Load
    // puts there. With the default interval of 10, six rounds add one minute.
    playerData.totalPlayTime.AddSeconds(playTimeSaveInterval);
  }
}

PlayerData* UserPreferences::CurrentData() {
  UserPreferences* prefs = instance();
  return prefs ? &prefs->playerData : nullptr;
}

void UserPreferences::SaveCurrent() {
  if (UserPreferences* prefs = instance()) prefs->Save();
}
