#pragma once
// Where the game's files live: the persistent-data folder (the player's save and progress files)
// and the folder of authored resources. Both come from the running engine's configuration,
// falling back to the platform defaults.
#include <string>

namespace engine::Paths {

// $XDG_DATA_HOME/tarvek when that is an absolute path, else $HOME/.local/share/tarvek; when
// neither is known, "tarvek-data" in the working folder.
std::string DefaultDataDir();
// The persistent-data folder (EngineConfig::dataDir, else the default), created when missing.
// No trailing slash: files are named by appending "/name".
std::string persistentDataPath();
// The authored resources (EngineConfig::resourcesDir, else the folder the build was made from).
std::string resourcesPath();

// Creates a folder and its parents; false with a reason when it cannot.
bool EnsureDirectory(const std::string& path, std::string* error = nullptr);
// a + "/" + b, without doubling the slash; b alone when a is empty or b is absolute.
std::string Join(const std::string& a, const std::string& b);

}  // namespace engine::Paths
