/*
 * Gives each game test a data folder of its own and an engine that can be restarted on it, with
 * the folders outliving every engine that uses them.
 */
#include "support/game_fixture.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/assets/resources.h"

namespace testing_support {

std::string MakeTempFolder(const std::string& prefix) {
  // mkdtemp replaces the six X characters in place, so it needs a writable string; on failure the
  // result is empty.
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

GameTest::GameTest() : dataDir_(MakeTempFolder("tarvek-test-")) {
  engine::Log::SetConsoleEnabled(false);
  Restart();
}

GameTest::~GameTest() {
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
  if (!resourcesDir_.empty()) {
    // The cache outlives the engine, so files parsed from this folder are dropped before a later
    // test can get them.
    engine::Resources::ClearCache();
    std::filesystem::remove_all(resourcesDir_, ec);
  }
  engine::Log::SetConsoleEnabled(true);
}

void GameTest::Restart() {
  // The old engine is destroyed before the new one is built, so two never exist together.
  engine_.reset();
  engine::EngineConfig c = TestConfig();
  c.dataDir = dataDir_;
  c.resourcesDir = resourcesDir_;
  engine_ = std::make_unique<engine::Engine>(c);
}

void GameTest::RestartWithOwnResources(const std::function<void(const std::string& folder)>& fill) {
  engine_.reset();
  if (resourcesDir_.empty()) resourcesDir_ = MakeTempFolder("tarvek-res-");
  fill(resourcesDir_);
  engine::Resources::ClearCache();  // parsed files of the game's own folder must not answer
  Restart();
}

}  // namespace testing_support
