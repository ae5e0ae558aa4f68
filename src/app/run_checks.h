#pragma once
// What a run is given is checked before anything runs, so a bad folder or output stops it at
// once with a message naming it.
#include <string>

#include "app/command_line.h"

namespace app {

// --resources must be a folder; a run of the game (not of one --template) needs the game's data
// in it: its Scenes and GameModes folders. Empty `error` when fine.
std::string CheckResourcesFolder(const CommandLine& options);
// An output file (a trace, a screenshot) may replace only a regular file, or be new.
std::string CheckOutputTarget(const std::string& path, const char* what);

}  // namespace app
