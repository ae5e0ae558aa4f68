/*
 * Holds the two save passwords for the whole process and passes on the persistent-data path. Each
 * password is read from the environment at its first use and kept, so later changes to the
 * environment have no effect.
 */
#include "save/save_settings.h"

#include <cstdlib>

#include "engine/platform/paths.h"

namespace {

std::string FromEnvironment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return value && *value ? std::string(value) : std::string(fallback);
}

std::string& UserPassword() {
  static std::string password = FromEnvironment("TARVEK_USER_PREFERENCES_PASSWORD", "vk8m3hz2");
  return password;
}

std::string& FilePassword() {
  static std::string password = FromEnvironment("TARVEK_ENCRYPTED_FILE_PASSWORD", "rwe4Tq7m");
  return password;
}

}  // namespace

namespace SaveSettings {

const std::string& UserPreferencesPassword() { return UserPassword(); }
const std::string& EncryptedFilePassword() { return FilePassword(); }
// The assignment changes the stored string itself, so references handed out earlier see the new
// password.
void SetUserPreferencesPassword(std::string password) { UserPassword() = std::move(password); }
void SetEncryptedFilePassword(std::string password) { FilePassword() = std::move(password); }

std::string PersistentDataPath() {
  return engine::Paths::persistentDataPath();
}

}  // namespace SaveSettings
