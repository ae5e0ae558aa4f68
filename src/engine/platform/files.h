#pragma once
// Whole-file reads and safe writes. A write goes to a temporary file beside the target, reaches
// the disk, and is renamed into place, so neither a crash nor a power cut mid-write leaves a
// half-written save: the old file stays whole until the new one is complete.
#include <string>

namespace engine::Files {

bool Exists(const std::string& path);
// Reads the whole file as bytes; false with a reason when it cannot.
bool ReadAll(const std::string& path, std::string& out, std::string* error = nullptr);
// Writes through "<path>.tmp", flushed to disk, and a rename; false with a reason when it cannot.
bool WriteAtomic(const std::string& path, const std::string& data, std::string* error = nullptr);
// Renames a file that could not be read to "<path>.damaged" (".damaged.2", ".damaged.3"... when
// earlier copies exist: none is ever replaced), so nothing the player had is destroyed.
bool KeepAside(const std::string& path, std::string* keptAs = nullptr, std::string* error = nullptr);
bool Remove(const std::string& path);

}  // namespace engine::Files
