#pragma once
// The tarvek run: sets up the engine from the command line, builds the first scene, runs it in
// a window or headless, and writes the trace and screenshots. Returns the process exit code.
#include "app/command_line.h"

namespace app {

int RunApp(const CommandLine& options);

}  // namespace app
