#pragma once
// The tarvek command line: what to run (window or headless, a template, later a mode and
// level), what drives it (a script), how long, and what it writes (trace, screenshot).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool headless = false;
  std::string dataDir;
  std::string mode;  // "Standard", "Bombs" or "Kunais"; empty: none chosen
  std::optional<int> level;
  std::string script;
  std::optional<double> seconds;  // game time; none: run until the window closes / the script ends
  bool untilOutcome = false;
  std::string trace;
  std::string screenshot;
  std::optional<uint32_t> seed;
  std::string templatePath;
  std::string resourcesDir;
  int width = 540;
  int height = 960;
  bool help = false;
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the line was understood
  bool ok() const { return error.empty(); }
};

// argv[0] is the program name. The error names the argument and its position.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
ParseResult ParseCommandLine(int argc, const char* const* argv);

const char* Usage();

}  // namespace app
