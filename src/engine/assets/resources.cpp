#include "engine/assets/resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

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

std::optional<std::string> Find(std::string_view path) {
  const std::string base = RootDir() + "/" + std::string(path);
  std::error_code ec;
  for (const char* ext : kExtensions) {
    std::string candidate = base + ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

// Line and column (both from 1) of a byte offset in the text.
std::pair<int, int> LineAndColumn(const std::string& text, size_t byte) {
  int line = 1, column = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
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
  std::string file = *Find(path);
  CacheEntry& entry = Cache()[file];
  if (entry.json) return entry.json;
  try {
    // Authored files may carry comments.
    entry.json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text, nullptr, true, true));
  } catch (const nlohmann::json::parse_error& e) {
    size_t byte = e.byte > 0 ? e.byte - 1 : 0;
    auto [line, column] = LineAndColumn(*text, byte);
    Log::Error("Resource '{}' ({}) is not valid JSON: line {}, column {}: {}", path, file, line, column, e.what());
    return nullptr;
  }
  return entry.json;
}

void ClearCache() { Cache().clear(); }

}  // namespace engine::Resources
