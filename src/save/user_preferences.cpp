#include "save/user_preferences.h"

#include <ctime>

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
  playerData = PlayerData{};
  std::string path = SavePath();
  auto file = EncryptedFile::ReadEncrypted(path, SaveSettings::UserPreferencesPassword());
  if (file.status != EncryptedFile::ReadResult::Read) return;  // a new player, or a damaged file kept aside
  if (auto data = PlayerData::FromJson(file.text)) {
    playerData = std::move(*data);
  } else {
    EncryptedFile::KeepDamaged(path);
  }
}

bool UserPreferences::Save() {
  playerData.saveDate = LocalDateTimeText();
  return EncryptedFile::WriteEncrypted(SavePath(), playerData.ToJson(), SaveSettings::UserPreferencesPassword());
}

void UserPreferences::InitializePlayerData() {
  Load();
  if (playTimeRunning_) return;
  playTimeRunning_ = true;
  StartCoroutine(CountPlayTime());
}

engine::Coroutine UserPreferences::CountPlayTime() {
  for (;;) {
    co_await engine::WaitForSeconds{static_cast<float>(playTimeSaveInterval)};
    playerData.totalPlayTime.AddSeconds(playTimeSaveInterval);
  }
}
