#include "engine/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine::Files {
namespace {
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}
}  // namespace

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool ReadAll(const std::string& path, std::string& out, std::string* error) {
  out.clear();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return Fail(error, "is a folder");
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Fail(error, std::strerror(errno));
  char buffer[8192];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok ? true : Fail(error, "read error");
}

bool WriteAtomic(const std::string& path, const std::string& data, std::string* error) {
  std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, std::strerror(errno));
  size_t written = 0;
  while (written < data.size()) {
    ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  bool ok = written == data.size() && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    std::remove(temp.c_str());
    return Fail(error, "write error");
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::remove(temp.c_str());
    return Fail(error, ec.message());
  }
  return true;
}

bool KeepAside(const std::string& path, std::string* keptAs, std::string* error) {
  std::error_code ec;
  std::string target = path + ".damaged";
  for (int n = 2; std::filesystem::exists(target, ec) && n < 10000; ++n) target = path + ".damaged." + std::to_string(n);
  std::filesystem::rename(path, target, ec);
  if (ec) return Fail(error, ec.message());
  if (keptAs) *keptAs = target;
  return true;
}

bool Remove(const std::string& path) {
  std::error_code ec;
  return std::filesystem::remove(path, ec);
}

}  // namespace engine::Files
