/*
 * Replaces, reads and sets aside whole files, telling the caller of failure through the return
 * value. WriteText builds the new content beside the target and swaps it in only once it is
 * complete. The filesystem calls take an error_code, so a refused operation doesn't throw.
 */
#include "save/safe_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace SafeFile {

bool WriteText(const std::string& path, const std::string& text) {
  std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    engine::Log::Error("Cannot write '{}': the folder is not writable", path);
    return false;
  }
  size_t written = 0;
  // write may accept only part of the data, so the loop continues from the first byte not yet
  // taken.
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename; otherwise a power loss could leave the new
  // name on incomplete content.
  bool ok = written == text.size() && ::fsync(fd) == 0;
  // close stands first in the condition so the descriptor is closed even after a failed write.
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    engine::Log::Error("Cannot write '{}': the disk refused the data; the previous file is kept", path);
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    engine::Log::Error("Cannot replace '{}'; the previous file is kept", path);
    return false;
  }
  return true;
}

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  // An empty file yields an empty string, not nullopt, since only bad() on the input counts as
  // failure.
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return buffer.str();
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// False also when there was nothing to remove.
bool Remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

std::string MoveAside(const std::string& path) {
  std::error_code ec;
  std::string target = path + ".damaged";
  // With "a.damaged" and "a.damaged.2" present, "a" becomes "a.damaged.3".
  for (int n = 2; fs::exists(target, ec) && n < 1000; ++n) target = path + ".damaged." + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    engine::Log::Error("Cannot move the damaged file '{}' aside: {}", path, ec.message());
    return "";
  }
  return target;
}

bool EnsureFolder(const std::string& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  if (ec) {
    engine::Log::Error("Cannot create the folder '{}': {}", folder, ec.message());
    return false;
  }
  return true;
}

}  // namespace SafeFile
