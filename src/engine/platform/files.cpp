#include "engine/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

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
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return Fail(error, std::strerror(errno));
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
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

bool KeepAside(const std::string& path, std::string* error) {
  std::error_code ec;
  std::filesystem::rename(path, path + ".damaged", ec);
  return ec ? Fail(error, ec.message()) : true;
}

}  // namespace engine::Files
