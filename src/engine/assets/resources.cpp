#include "engine/assets/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"

namespace engine::Resources {
namespace {

constexpr const char* kExtensions[] = {".json", ".ini", ".txt"};

struct CacheEntry {
  std::shared_ptr<const std::string> text;
  std::shared_ptr<const nlohmann::json> json;
};

// Keyed by full file location, so engines with different resource folders never mix.
std::map<std::string, CacheEntry>& Cache() {
  static std::map<std::string, CacheEntry> cache;
  return cache;
}

namespace fs = std::filesystem;

// True when `inside` is `root` or lies under it (both already resolved).
bool IsWithin(const fs::path& inside, const fs::path& root) {
  auto [rootEnd, insideIt] = std::mismatch(root.begin(), root.end(), inside.begin(), inside.end());
  return rootEnd == root.end();
}

// The file's real location (symlinks followed), or nothing when it is missing. A file whose
// real location lies outside the resources folder is refused with an error: a link inside the
// folder must not hand out what the folder does not hold. Links into the game's own shipped
// resources are the one exception: a folder given with --resources may borrow from them.
// Real locations of resource folders by the name they were given, resolved once: every lookup
// needs them.
std::map<std::string, fs::path>& RealFolders() {
  static std::map<std::string, fs::path> resolved;
  return resolved;
}

const fs::path& RealFolder(const std::string& folder) {
  std::map<std::string, fs::path>& resolved = RealFolders();
  auto it = resolved.find(folder);
  if (it == resolved.end()) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(folder, ec);
    it = resolved.emplace(folder, ec ? fs::path() : real).first;
  }
  return it->second;
}

std::optional<std::string> Find(std::string_view path) {
  std::error_code ec;
  const fs::path& root = RealFolder(RootDir());
  const fs::path& shipped = RealFolder(TARVEK_RESOURCES_DIR);
  if (root.empty()) return std::nullopt;
  const std::string base = RootDir() + "/" + std::string(path);
  for (const char* ext : kExtensions) {
    std::string candidate = base + ext;
    if (!fs::is_regular_file(candidate, ec)) continue;
    fs::path real = fs::canonical(candidate, ec);
    if (ec) continue;
    if (!IsWithin(real, root) && (shipped.empty() || !IsWithin(real, shipped))) {
      Log::Error("Resource '{}' was refused: '{}' leads to '{}', outside the resources folder", path, candidate,
                 real.string());
      return std::nullopt;
    }
    return real.string();
  }
  return std::nullopt;
}

}  // namespace

std::string RootDir() {
  if (Engine* e = Engine::CurrentOrNull(); e && !e->config().resourcesDir.empty()) return e->config().resourcesDir;
  return TARVEK_RESOURCES_DIR;
}

bool IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  if (path.find(':') != std::string_view::npos) return false;  // drive letters, URLs
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

bool Exists(std::string_view path) { return IsSafePath(path) && Find(path).has_value(); }

std::optional<std::string> Locate(std::string_view path) {
  if (!IsSafePath(path)) {
    Log::Error("Resource path '{}' was refused: it must be a relative path inside the resources folder", path);
    return std::nullopt;
  }
  return Find(path);
}

std::shared_ptr<const std::string> LoadText(std::string_view path) {
  std::optional<std::string> file = Locate(path);
  if (!IsSafePath(path)) return nullptr;
  if (!file) {
    Log::Error("Resource '{}' couldn't be found in '{}'", path, RootDir());
    return nullptr;
  }
  CacheEntry& entry = Cache()[*file];
  if (entry.text) return entry.text;
  std::error_code ec;
  if (auto size = std::filesystem::file_size(*file, ec); !ec && size > kMaxDataFileBytes) {
    Cache().erase(*file);
    Log::Error("Resource '{}' ({}) is {} bytes long, more than the {} bytes a data file may have", path, *file, size,
               kMaxDataFileBytes);
    return nullptr;
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Cache().erase(*file);
    Log::Error("Resource '{}' couldn't be read from '{}'", path, *file);
    return nullptr;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  entry.text = std::make_shared<const std::string>(buffer.str());
  return entry.text;
}

std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path) {
  std::shared_ptr<const std::string> text = LoadText(path);
  if (!text) return nullptr;
  std::optional<std::string> file = Find(path);
  if (!file) return nullptr;
  CacheEntry& entry = Cache()[*file];
  if (entry.json) return entry.json;
  std::string error;
  // Authored files may carry comments.
  std::optional<nlohmann::json> parsed = ParseJson(*text, error, true);
  if (!parsed) {
    Log::Error("Resource '{}' ({}) is {}", path, *file, error);
    return nullptr;
  }
  entry.json = std::make_shared<const nlohmann::json>(std::move(*parsed));
  return entry.json;
}

void ClearCache() {
  Cache().clear();
  RealFolders().clear();
}

}  // namespace engine::Resources
