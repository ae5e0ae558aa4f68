/*
 * Stores text in encrypted files under the persistent data folder. The calls that take a file name
 * build the full path and fetch the password, then hand over to the path-based ones. Reading tells
 * missing, damaged and unreadable files apart so that a caller can react to each differently.
 */
#include "save/encrypted_file.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "save/des_cipher.h"
#include "save/save_settings.h"

std::string EncryptedFile::PathOf(const std::string& fileName) {
  return (std::filesystem::path(SaveSettings::PersistentDataPath()) / SUB_FOLDER / fileName).lexically_normal().string();
}

bool EncryptedFile::FileExists(const std::string& fileName) { return engine::Files::Exists(PathOf(fileName)); }

// Missing, damaged and unreadable files all come back as an empty string; use ReadEncrypted where
// the difference matters.
std::string EncryptedFile::ReadFile(const std::string& fileName) {
  ReadResult r = ReadEncrypted(PathOf(fileName), SaveSettings::EncryptedFilePassword());
  return r.status == ReadResult::Read ? r.text : "";
}

bool EncryptedFile::WriteFile(const std::string& fileName, const std::string& content) {
  return WriteEncrypted(PathOf(fileName), content, SaveSettings::EncryptedFilePassword());
}

bool EncryptedFile::DeleteFile(const std::string& fileName) { return engine::Files::Remove(PathOf(fileName)); }

EncryptedFile::ReadResult EncryptedFile::ReadEncrypted(const std::string& path, const std::string& password) {
  ReadResult r;
  std::string cipher, why;
  engine::Files::Entry entry = engine::Files::Inspect(path, &why);
  if (entry == engine::Files::Entry::Missing) return r;
  if (entry == engine::Files::Entry::Regular && engine::Files::ReadAll(path, cipher, &why)) {
    auto plain = DES::DecryptFromBase64(cipher, password);
    // An empty text holds no record: it is as damaged as one that cannot be decrypted.
    r.status = plain && !plain->empty() ? ReadResult::Read : ReadResult::Damaged;
    // Must follow the status line, which still looks at the text that is moved out here.
    if (plain) r.text = std::move(*plain);
    return r;
  }
  engine::Log::Error("'{}' exists but cannot be read ({}); it is left as it is and nothing is saved to it in this run",
                     path, why);
  // This status is the only signal: nothing in this class blocks a later write to the path, so the
  // caller has to hold back.
  r.status = ReadResult::Unreadable;
  return r;
}

bool EncryptedFile::WriteEncrypted(const std::string& path, const std::string& content, const std::string& password) {
  // Encryption comes before any file access, so a rejected password leaves the existing file
  // untouched.
  auto cipher = DES::EncryptToBase64(content, password);
  if (!cipher) {
    engine::Log::Error("The password for '{}' is not 8 ASCII characters; nothing was written", path);
    return false;
  }
  std::string error;
  if (!engine::Files::WriteAtomic(path, *cipher, &error)) {
    engine::Log::Error("Cannot write '{}' ({}); the previous file is kept", path, error);
    return false;
  }
  return true;
}

// Returns true once a copy exists. On false the damaged file is the only one left, and the caller
// must not overwrite it.
bool EncryptedFile::KeepDamaged(const std::string& path, const std::string& problem) {
  std::string kept, error;
  if (engine::Files::KeepAside(path, &kept, &error)) {
    engine::Log::Warning("'{}' {}; a copy was kept as '{}'", path, problem, kept);
    return true;
  }
  engine::Log::Error("'{}' {} and no copy of it could be kept ({}); nothing is saved to it in this run", path, problem,
                     error);
  return false;
}
