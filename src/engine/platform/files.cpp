#include "engine/platform/files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/json_read.h"

namespace engine::Files {
namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

const char* KindName(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a symlink";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Closes on every path out; reports a failed close.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { Close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteWhole(int fd, const std::string& data) {
  std::size_t written = 0;
  while (written < data.size()) {
    ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// After a rename the folder holds the new name only once the folder itself reaches the disk.
bool FlushFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return false;
  // Some file systems cannot flush a folder at all; that is no failure of this write.
  return ::fsync(dir.get()) == 0 || errno == EINVAL;
}

// Writes `data` into a new file at `path` that must not exist yet (or, with `replace`, may be a
// regular file), flushed to disk.
bool WriteNewFile(const std::string& path, const std::string& data, bool replace, std::string* error) {
  // No symlink is followed and a FIFO is never waited on.
  int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (replace ? O_TRUNC : O_EXCL);
  Fd fd(::open(path.c_str(), flags, 0644));
  if (fd.get() < 0) return Fail(error, std::string("cannot create '") + path + "': " + std::strerror(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
    return Fail(error, "'" + path + "' is " + KindName(st.st_mode));
  bool ok = WriteWhole(fd.get(), data) && ::fsync(fd.get()) == 0;
  ok = fd.Close() && ok;
  return ok ? true : Fail(error, std::string("write error: ") + std::strerror(errno));
}

}  // namespace

Entry Inspect(const std::string& path, std::string* what) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return Entry::Missing;
    if (what) *what = std::strerror(errno);
    return Entry::Other;
  }
  if (S_ISREG(st.st_mode)) return Entry::Regular;
  if (what) *what = KindName(st.st_mode);
  return Entry::Other;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool ReadAll(const std::string& path, std::string& out, std::string* error, std::size_t maxBytes) {
  out.clear();
  if (maxBytes == 0) maxBytes = kMaxDataFileBytes;
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return Fail(error, std::strerror(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return Fail(error, std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return Fail(error, "is a folder");
  if (!S_ISREG(st.st_mode)) return Fail(error, std::string("is ") + KindName(st.st_mode) + ", not a regular file");
  if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    return Fail(error, "is " + std::to_string(st.st_size) + " bytes long, more than the " + std::to_string(maxBytes) +
                           " allowed");
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(error, std::string("read error: ") + std::strerror(errno));
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the same limit.
    if (out.size() > maxBytes) {
      out.clear();
      return Fail(error, "is more than " + std::to_string(maxBytes) + " bytes long");
    }
  }
  return true;
}

bool WriteAtomic(const std::string& path, const std::string& data, std::string* error) {
  std::string what;
  if (Inspect(path, &what) == Entry::Other) return Fail(error, "it is " + what + ", not a regular file; it is left as it is");
  std::string temp = path + ".tmp";
  if (Inspect(temp, &what) == Entry::Other)
    return Fail(error, "'" + temp + "' is " + what + "; it is left as it is");
  if (!WriteNewFile(temp, data, /*replace=*/true, error)) {
    if (Inspect(temp) == Entry::Regular) ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(temp.c_str());
    return Fail(error, why);
  }
  return FlushFolderOf(path) ? true : Fail(error, std::string("the folder could not be flushed: ") + std::strerror(errno));
}

bool Append(const std::string& path, const std::string& data, std::string* error) {
  std::string what;
  if (Inspect(path, &what) == Entry::Other) return Fail(error, "it is " + what + ", not a regular file");
  // Checked again on the open file: something may have taken the name since the look.
  Fd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
  if (fd.get() < 0) return Fail(error, std::strerror(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return Fail(error, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return Fail(error, std::string("it is ") + KindName(st.st_mode) + ", not a regular file");
  bool ok = WriteWhole(fd.get(), data);
  ok = fd.Close() && ok;
  return ok ? true : Fail(error, std::string("write error: ") + std::strerror(errno));
}

bool KeepAside(const std::string& path, std::string* keptAs, std::string* error) {
  std::string bytes, why;
  if (!ReadAll(path, bytes, &why)) return Fail(error, why);
  std::string target = path + ".damaged";
  for (int n = 2; n < 10000; ++n) {
    if (Inspect(target) == Entry::Missing) {
      // O_EXCL: a copy that appeared meanwhile is never replaced; try the next name.
      if (WriteNewFile(target, bytes, /*replace=*/false, &why)) {
        FlushFolderOf(target);
        if (keptAs) *keptAs = target;
        return true;
      }
      if (Inspect(target) == Entry::Missing) return Fail(error, why);
    }
    target = path + ".damaged." + std::to_string(n);
  }
  return Fail(error, "too many earlier copies");
}

bool Remove(const std::string& path) {
  std::error_code ec;
  return std::filesystem::remove(path, ec);
}

}  // namespace engine::Files
