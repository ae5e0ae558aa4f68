// The tarvek executable on a small Standard level with the real character: one dash into the
// enemy wins it, one dash into the saw loses it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace player_test {
namespace {

namespace fs = std::filesystem;

class StandardLevelTest : public ::testing::Test {
 protected:
  StandardLevelTest() : dir_(testing_support::MakeTempFolder("tarvek-player-level-")) {
    // The game's resources with the Standard levels replaced by the test level.
    fs::path resources = fs::path(dir_) / "resources";
    fs::create_directories(resources / "Standard");
    for (const auto& entry : fs::directory_iterator(TARVEK_RESOURCES_DIR))
      if (entry.path().filename() != "Standard")
        fs::create_directory_symlink(entry.path(), resources / entry.path().filename());
    fs::copy_file(fs::path(TARVEK_TEST_DATA_DIR) / "player" / "StandardLevel.json",
                  resources / "Standard" / "Level1_1.json");
  }
  ~StandardLevelTest() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A headless run of the level with a tap at a world point after a second; the exit code. The
  // first level opens with the gesture's tutorial card, so its OK (at the foot of the card) is
  // pressed first.
  int RunWithTap(float x, float y) {
    const nlohmann::json ok = {270, 272};
    nlohmann::json script = nlohmann::json::array({{{"t", 0.45}, {"press", ok}, {"screen", true}},
                                                   {{"t", 0.5}, {"release", ok}, {"screen", true}},
                                                   {{"t", 1.0}, {"press", {x, y}}},
                                                   {{"t", 1.1}, {"release", {x, y}}}});
    std::ofstream(fs::path(dir_) / "script.json") << script.dump();
    std::string cmd = "cd '" + dir_ + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(TARVEK_BINARY) +
                      "' --headless --data-dir data --resources resources --mode Standard --level 1 --seconds 8"
                      " --until-outcome --trace trace.jsonl --script script.json >out.txt 2>err.txt </dev/null";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Count(const std::string& kind, const std::string& name) const {
    int n = 0;
    std::ifstream in(fs::path(dir_) / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.value("kind", "") == kind && j.value("name", "") == name) ++n;
    }
    return n;
  }
  int Errors() const {
    int n = 0;
    std::ifstream in(fs::path(dir_) / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.value("kind", "") == "log" && j.value("level", "") == "error") {
        ADD_FAILURE() << j.value("text", "");
        ++n;
      }
    }
    return n;
  }

  std::string dir_;
};

TEST_F(StandardLevelTest, OneDashIntoTheEnemyWinsTheLevel) {
  ASSERT_EQ(RunWithTap(4, -9.3f), 0);
  EXPECT_EQ(Count("event", "OnInput"), 1);
  EXPECT_EQ(Count("event", "OnEnemyDie"), 1);
  EXPECT_EQ(Count("event", "OnLevelFinished"), 1);
  EXPECT_EQ(Count("event", "OnPlayerDead"), 0);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(StandardLevelTest, OneDashIntoTheSawLosesIt) {
  ASSERT_EQ(RunWithTap(-7, -9.3f), 0);
  EXPECT_EQ(Count("event", "OnPlayerDead"), 1);
  EXPECT_EQ(Count("event", "OnEnemyDie"), 0);
  EXPECT_EQ(Count("event", "OnLevelFinished"), 0);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace player_test
