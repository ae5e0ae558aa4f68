#pragma once
// Encrypted text files in the persistent-data folder: the per-mode progress files by name, and
// (through the path forms) the player's save file with its own password.
#include <string>

class EncryptedFile {
 public:
  static constexpr const char* SUB_FOLDER = "";

  static bool FileExists(const std::string& fileName);
  // The decrypted content, or the empty string when the file does not exist or cannot be used
  // (ReadEncrypted tells those apart).
  static std::string ReadFile(const std::string& fileName);
  // Encrypts and replaces the file atomically; false (and an error log) when it fails.
  static bool WriteFile(const std::string& fileName, const std::string& content);
  static bool DeleteFile(const std::string& fileName);
  static std::string PathOf(const std::string& fileName);

  // The same at a full path with any password.
  struct ReadResult {
    // Missing: a new player. Unreadable: something stands there that cannot be read (no right to
    // read it, a folder, a symlink, a FIFO, a device); it must never be written over, and an
    // error naming it was logged. Damaged: read, but no record could be decrypted from it (the
    // caller keeps a copy aside before anything is written over it).
    enum Status { Missing, Unreadable, Damaged, Read } status = Missing;
    std::string text;
  };
  static ReadResult ReadEncrypted(const std::string& path, const std::string& password);
  static bool WriteEncrypted(const std::string& path, const std::string& content, const std::string& password);
  // Copies a file whose content the game cannot use (wholly or in part) aside, with a warning
  // naming the file, what was wrong and the copy. False (with an error) when no copy could be
  // made: the file must then not be written over in this run.
  static bool KeepDamaged(const std::string& path, const std::string& problem);
};
