#pragma once
// Authored data loaded by path from the resources folder ("Standard/Level1_1", "SkinsList").
// A path names a file without its extension: .json is tried first, then .ini, then .txt.
// Paths must stay inside the folder, also once symlinks are followed; loaded text and parsed
// JSON are cached per file.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace Resources {

// The resources folder: EngineConfig::resourcesDir of the running engine, else the built-in one.
std::string RootDir();

// True when the path is well formed and names an existing file inside the folder (a file whose
// real location is outside is refused with an error log; a missing one is not logged).
bool Exists(std::string_view path);
// The file's full location, or nothing (a refused path logs an error; a missing file does not).
std::optional<std::string> Locate(std::string_view path);

// The file's text, or null with an error log (refused path, missing file, unreadable file).
std::shared_ptr<const std::string> LoadText(std::string_view path);
// The parsed file, or null with an error log naming the file and the parse position.
std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);

// Drops every cached file and resolved folder (tools and tests that rewrite resources).
void ClearCache();

// A path is accepted when it is relative, uses '/' only and has no empty, "." or ".." part.
bool IsSafePath(std::string_view path);

}  // namespace Resources

}  // namespace engine
