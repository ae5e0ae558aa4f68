#include "save/encrypted_file.h"

#include <filesystem>

#include "engine/core/log.h"
#include "save/des_cipher.h"
#include "save/safe_file.h"
#include "save/save_settings.h"

std::string EncryptedFile::PathOf(const std::string& fileName) {
  return (std::filesystem::path(SaveSettings::PersistentDataPath()) / SUB_FOLDER / fileName).lexically_normal().string();
}

bool EncryptedFile::FileExists(const std::string& fileName) { return SafeFile::Exists(PathOf(fileName)); }

std::string EncryptedFile::ReadFile(const std::string& fileName) {
  std::string path = PathOf(fileName);
  auto text = SafeFile::ReadText(path);
  if (!text) return "";
  auto plain = DES::DecryptFromBase64(*text, SaveSettings::EncryptedFilePassword());
  if (!plain) {
    std::string aside = SafeFile::MoveAside(path);
    engine::Log::Warning("'{}' could not be decrypted; it was kept as '{}' and starts again", fileName, aside);
    return "";
  }
  return *plain;
}

bool EncryptedFile::WriteFile(const std::string& fileName, const std::string& content) {
  auto cipher = DES::EncryptToBase64(content, SaveSettings::EncryptedFilePassword());
  if (!cipher) {
    engine::Log::Error("The encrypted-file password is not 8 ASCII characters; '{}' was not written", fileName);
    return false;
  }
  return SafeFile::WriteText(PathOf(fileName), *cipher);
}

bool EncryptedFile::DeleteFile(const std::string& fileName) { return SafeFile::Remove(PathOf(fileName)); }
