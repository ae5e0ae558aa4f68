#include "support/game_fixture.h"

#include <unistd.h>

#include <cstdlib>

namespace testing_support {

std::string MakeTempFolder(const std::string& prefix) {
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
  engine::Log::SetConsoleEnabled(true);
}

void GameTest::Restart() {
  engine_.reset();
  engine::EngineConfig c = TestConfig();
  c.dataDir = dataDir_;
  engine_ = std::make_unique<engine::Engine>(c);
}

}  // namespace testing_support
