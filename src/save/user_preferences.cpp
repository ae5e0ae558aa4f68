#include "save/user_preferences.h"

#include <ctime>

#include "engine/core/log.h"
#include "save/des_cipher.h"
#include "save/safe_file.h"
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
  auto text = SafeFile::ReadText(path);
  if (!text) return;  // a new player
  auto json = DES::DecryptFromBase64(*text, SaveSettings::UserPreferencesPassword());
  auto data = json ? PlayerData::FromJson(*json) : std::nullopt;
  if (data) {
    playerData = std::move(*data);
    return;
  }
  std::string aside = SafeFile::MoveAside(path);
  engine::Log::Warning("The save file could not be read; it was kept as '{}' and the game starts from a new record",
                       aside.empty() ? path : aside);
}

bool UserPreferences::Save() {
  playerData.saveDate = LocalDateTimeText();
  auto cipher = DES::EncryptToBase64(playerData.ToJson(), SaveSettings::UserPreferencesPassword());
  if (!cipher) {
    engine::Log::Error("The save password is not 8 ASCII characters; nothing was saved");
    return false;
  }
  return SafeFile::WriteText(SavePath(), *cipher);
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
