#pragma once
// File writes that never leave a half-written save behind, and the rule for damaged files: they
// are kept aside as "<name>.damaged" so nothing the player had is silently destroyed.
#include <optional>
#include <string>

namespace SafeFile {

// Writes to a temporary file in the same folder, flushes it to disk and renames it into place.
// On failure the old file is untouched, the error is logged and false returned.
bool WriteText(const std::string& path, const std::string& text);
// The whole file, or nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadText(const std::string& path);
bool Exists(const std::string& path);
bool Remove(const std::string& path);
// Renames a damaged file to "<path>.damaged" (or ".damaged.2", ".damaged.3"... when earlier ones
// exist) and returns the new path; empty when it could not be moved.
std::string MoveAside(const std::string& path);
// Creates the folder and its parents when missing.
bool EnsureFolder(const std::string& folder);

}  // namespace SafeFile
