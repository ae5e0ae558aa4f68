/*
 * Creates the folder, builds a seeded engine on it and keeps the console quiet until the test
 * ends. A test puts its files in place with Write, then moves time on with Frames or Seconds.
 */
#pragma once
// An engine whose resources folder is a fresh temporary directory, so a test can author the
// clips, controllers and atlases it needs as files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/object/engine.h"

namespace testing_support {

class TempResourcesTest : public ::testing::Test {
 protected:
  TempResourcesTest() : dir_(MakeDir()), engine_(Config(dir_)) { engine::Log::SetConsoleEnabled(false); }
  ~TempResourcesTest() override {
    engine::Log::SetConsoleEnabled(true);
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path p = std::filesystem::path(dir_) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Tick(engine_.time().fixedDeltaTime);
  }
  void Seconds(double s) { engine_.RunFor(s); }

 private:
  static std::string MakeDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvek_fx_XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer and creates the folder; on failure it
    // returns null.
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : pattern;
  }
  static engine::EngineConfig Config(const std::string& dir) {
    engine::EngineConfig c;
    c.seed = 1234;
    c.resourcesDir = dir;
    return c;
  }

 protected:
  // Must stay declared before engine_, because members are built in this order and the engine's
  // configuration reads the path.
  std::string dir_;
  engine::Engine engine_;
};

}  // namespace testing_support
