#pragma once
// Deployment settings of the save files. The passwords default to the values every shipped save
// uses; a build can replace them through the environment (TARVEK_USER_PREFERENCES_PASSWORD,
// TARVEK_ENCRYPTED_FILE_PASSWORD) without touching code. They are never logged.
#include <string>

namespace SaveSettings {

const std::string& UserPreferencesPassword();
const std::string& EncryptedFilePassword();
// Tests and tools may set them explicitly.
void SetUserPreferencesPassword(std::string password);
void SetEncryptedFilePassword(std::string password);

// The persistent-data folder (created when missing).
std::string PersistentDataPath();

}  // namespace SaveSettings
