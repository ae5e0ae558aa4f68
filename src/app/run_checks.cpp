/*
 * Looks at the given paths on disk and returns an error text for the first problem, or an empty
 * string when there is none.
 */
#include "app/run_checks.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/files.h"

namespace app {

std::string CheckResourcesFolder(const CommandLine& o) {
  if (o.resourcesDir.empty()) return {};
  namespace fs = std::filesystem;
  // With an error_code these calls return false on failure instead of throwing, so a folder that
  // cannot be examined also ends in a message.
  std::error_code ec;
  const fs::path dir(o.resourcesDir);
  if (!fs::exists(dir, ec)) return fmt::format("--resources '{}': no such folder", o.resourcesDir);
  if (!fs::is_directory(dir, ec)) return fmt::format("--resources '{}': not a folder", o.resourcesDir);
  if (!o.templatePath.empty()) return {};  // one template needs nothing else
  for (const char* needed : {"Scenes", "GameModes"}) {
    if (!fs::is_directory(dir / needed, ec))
      return fmt::format("--resources '{}': no game data there (no {} folder)", o.resourcesDir, needed);
  }
  return {};
}

std::string CheckOutputTarget(const std::string& path, const char* what) {
  std::string kind;
  // Only Entry::Other is refused; kind supplies the wording for the message.
  if (engine::Files::Inspect(path, &kind) != engine::Files::Entry::Other) return {};
  return fmt::format("Cannot write the {} '{}': it is {}, not a regular file; it is left as it is", what, path, kind);
}

}  // namespace app
