#pragma once
// Encrypted text files in the persistent-data folder: the per-mode progress files by name, and
// (through the path forms) the player's save file with its own password.
#include <string>

class EncryptedFile {
 public:
  static constexpr const char* SUB_FOLDER = "";

  static bool FileExists(const std::string& fileName);
  // The decrypted content, or the empty string when the file does not exist. A file that cannot
  // be decrypted is kept aside as "<name>.damaged" with a warning, and reads as empty.
  static std::string ReadFile(const std::string& fileName);
  // Encrypts and replaces the file atomically; false (and an error log) when it fails.
  static bool WriteFile(const std::string& fileName, const std::string& content);
  static bool DeleteFile(const std::string& fileName);
  static std::string PathOf(const std::string& fileName);

  // The same at a full path with any password.
  struct ReadResult {
    enum Status { Missing, Damaged, Read } status = Missing;
    std::string text;
  };
  static ReadResult ReadEncrypted(const std::string& path, const std::string& password);
  static bool WriteEncrypted(const std::string& path, const std::string& content, const std::string& password);
  // Keeps a file whose content the game cannot use aside, with a warning naming the copy.
  static void KeepDamaged(const std::string& path);
};
