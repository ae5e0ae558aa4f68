#pragma once
// Where the player's files live: the persistent-data folder (save and progress files), from the
// running engine's configuration or the platform default. Authored resources are found through
// Resources::RootDir (engine/assets).
#include <string>

namespace engine::Paths {

// $XDG_DATA_HOME/tarvek when that is an absolute path, else $HOME/.local/share/tarvek; when
// neither is known, "tarvek-data" in the working folder.
std::string DefaultDataDir();
// The persistent-data folder (EngineConfig::dataDir, else the default), created when missing.
// No trailing slash: files are named by appending "/name".
std::string persistentDataPath();

// Creates a folder and its parents; false with a reason when it cannot.
bool EnsureDirectory(const std::string& path, std::string* error = nullptr);
// a + "/" + b, without doubling the slash; b alone when a is empty or b is absolute.
std::string Join(const std::string& a, const std::string& b);

}  // namespace engine::Paths
