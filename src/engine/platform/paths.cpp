/*
 * Chooses the folder for the player's files and tries to create it. persistentDataPath takes the
 * configured folder or the one from DefaultDataDir, trims trailing slashes and passes it to
 * EnsureDirectory.
 */
#include "engine/platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/object/engine.h"

namespace engine::Paths {
namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  // Unset and empty variables look the same to the callers.
  return v ? std::string(v) : std::string();
}
}  // namespace

std::string DefaultDataDir() {
  std::string xdg = Env("XDG_DATA_HOME");
  // The base-directory rules say a relative XDG path is invalid and must be ignored.
  if (!xdg.empty() && xdg.front() == '/') return Join(xdg, "tarvek");
  std::string home = Env("HOME");
  if (!home.empty()) return Join(home, ".local/share/tarvek");
  return "tarvek-data";
}

std::string persistentDataPath() {
  Engine* engine = Engine::CurrentOrNull();
  std::string dir = engine && !engine->config().dataDir.empty() ? engine->config().dataDir : DefaultDataDir();
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  std::string error;
  // A failure is only logged and the path is still returned, so a returned path doesn't prove that
  // the folder exists.
  if (!EnsureDirectory(dir, &error)) Log::Error("Cannot create the data folder '{}': {}", dir, error);
  return dir;
}

bool EnsureDirectory(const std::string& path, std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return true;
  // This call resets ec, so an error left by the first test isn't mistaken for a failure to
  // create.
  std::filesystem::create_directories(path, ec);
  if (!ec && std::filesystem::is_directory(path, ec)) return true;
  if (error) *error = ec ? ec.message() : "not a folder";
  return false;
}

std::string Join(const std::string& a, const std::string& b) {
  if (a.empty() || (!b.empty() && b.front() == '/')) return b;
  if (a.back() == '/') return a + b;
  return a + "/" + b;
}

}  // namespace engine::Paths
