/*
 * Prepares the ground each fuzz input runs on. Everything on disk hangs off one scratch folder:
 * the copy of the resources and the engine's save data both live under it, so removing it at exit
 * clears them too. The folder and the copy are function-local statics, made on first use and then
 * kept for the process, while the save data is wiped each time an engine is built.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/frame_output.h"
#include "engine/assets/resources.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"

namespace fuzz {

namespace fs = std::filesystem;

void Quiet() { engine::Log::SetConsoleEnabled(false); }

namespace {

std::string MakeScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "tarvek-fuzz-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs the mutable buffer, and the string
  // returned below already holds the real path.
  if (!mkdtemp(pattern.data())) {
    std::perror("tarvek fuzz: cannot make a scratch folder");
    std::abort();
  }
  return pattern;
}

// Removed at exit only by the process that made it (libFuzzer's -fork children share it).
struct Scratch {
  std::string path = MakeScratchFolder();
  // A forked child inherits this object with its parent's id in it, so the comparison in the
  // destructor fails there and the folder stays.
  pid_t owner = getpid();
  ~Scratch() {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec; an exception leaving a
    // destructor would terminate the process.
    if (getpid() == owner) fs::remove_all(path, ec);
  }
};

}  // namespace

const std::string& ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

const std::string& ResourcesCopy() {
  static const std::string copy = [] {
    std::string to = ScratchFolder() + "/resources";
    // This overload throws on failure, in which case the static stays uninitialised and the next
    // call tries the copy again.
    fs::copy(TARVEK_RESOURCES_DIR, to, fs::copy_options::recursive);
    return to;
  }();
  return copy;
}

void PlaceResource(const std::string& root, const std::string& relative, std::string_view bytes) {
  fs::path path = fs::path(root) / relative;
  fs::create_directories(path.parent_path());
  // The stream is a temporary, closed at the end of this statement, so the bytes are written out
  // before the cache is dropped. Truncation keeps the tail of a longer earlier input from
  // surviving.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  engine::Resources::ClearCache();
}

std::unique_ptr<engine::Engine> FreshEngine(const EngineOptions& options) {
  engine::EngineConfig config;
  config.seed = 1234;
  config.headless = true;
  config.screenWidth = 54;
  config.screenHeight = 96;
  // Whatever the last input made the game save must not change how the next one runs.
  config.dataDir = ScratchFolder() + "/data";
  std::error_code ec;
  // Must come before the engine is constructed, which is handed this folder.
  fs::remove_all(config.dataDir, ec);
  config.resourcesDir = options.resourcesDir;
  auto made = std::make_unique<engine::Engine>(config);
  if (options.draw) app::EnableDrawing(*made, true);
  return made;
}

std::optional<nlohmann::json> ParseInput(std::string_view bytes) {
  // The reader's message is dropped; callers learn only whether there is a value.
  std::string error;
  return engine::ParseJson(bytes, error);
}

}  // namespace fuzz
