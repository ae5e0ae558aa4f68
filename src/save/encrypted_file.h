#pragma once
// Encrypted text files in the persistent-data folder (the per-mode progress files).
#include <string>

class EncryptedFile {
 public:
  static constexpr const char* SUB_FOLDER = "";

  static bool FileExists(const std::string& fileName);
  // The decrypted content, or the empty string when the file does not exist. A file that cannot
  // be decrypted is moved aside as "<name>.damaged" with a warning, and reads as empty.
  static std::string ReadFile(const std::string& fileName);
  // Encrypts and replaces the file atomically; false (and an error log) when it fails.
  static bool WriteFile(const std::string& fileName, const std::string& content);
  static bool DeleteFile(const std::string& fileName);
  static std::string PathOf(const std::string& fileName);
};
