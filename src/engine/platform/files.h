#pragma once
// Whole-file reads and safe writes. A write goes to a temporary file beside the target and is
// renamed into place, so a crash mid-write never leaves a half-written save.
#include <string>

namespace engine::Files {

bool Exists(const std::string& path);
// Reads the whole file as bytes; false with a reason when it cannot.
bool ReadAll(const std::string& path, std::string& out, std::string* error = nullptr);
// Writes through "<path>.tmp" and a rename; false with a reason when it cannot.
bool WriteAtomic(const std::string& path, const std::string& data, std::string* error = nullptr);
// Renames a file to "<path>.damaged" (replacing an older one), keeping what could not be read.
bool KeepAside(const std::string& path, std::string* error = nullptr);

}  // namespace engine::Files
