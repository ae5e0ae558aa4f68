#pragma once
// Whole-file reads and safe writes. A write goes to a temporary file beside the target, reaches
// the disk, is renamed into place and the folder is flushed, so neither a crash nor a power cut
// mid-write leaves a half-written save: the old file stays whole until the new one is complete.
// Only a regular file (or nothing) is ever replaced: a folder, a symlink, a FIFO or a device
// standing at the target is left as it is and the write fails with the reason.
#include <cstddef>
#include <string>

namespace engine::Files {

// What stands at a path, without following a symlink there.
enum class Entry { Missing, Regular, Other };
// `what` names an Other entry ("a folder", "a symlink", "a FIFO", "a device", ...) or the error
// that stopped the look.
Entry Inspect(const std::string& path, std::string* what = nullptr);

bool Exists(const std::string& path);
// Reads the whole file as bytes; false with a reason when it cannot: not a regular file (a FIFO
// or device is never waited on), unreadable, or longer than `maxBytes` (0: the limit on every
// data file the game reads).
bool ReadAll(const std::string& path, std::string& out, std::string* error = nullptr, std::size_t maxBytes = 0);
// Writes through "<path>.tmp", flushed to disk, a rename and a flush of the folder; false with a
// reason when it cannot (the target is then untouched).
bool WriteAtomic(const std::string& path, const std::string& data, std::string* error = nullptr);
// Appends `data` to a regular file, creating it when missing; false with a reason when anything
// else stands there (a symlink is never followed, a FIFO or device never written or waited on).
bool Append(const std::string& path, const std::string& data, std::string* error = nullptr);
// Copies a file that could not be read whole to "<path>.damaged" (".damaged.2", ".damaged.3"...
// when earlier copies exist: none is ever replaced), so nothing the player had is destroyed by
// the next write over the original.
bool KeepAside(const std::string& path, std::string* keptAs = nullptr, std::string* error = nullptr);
bool Remove(const std::string& path);

}  // namespace engine::Files
