// The tarvek executable on test levels: --mode/--level opens the game room, --until-outcome ends
// the run once the level is won (when the next level would load) or lost.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/object/engine.h"
#include "level_run_fixture.h"
#include "save/user_preferences.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

class UntilOutcomeTest : public ::testing::Test {
 protected:
  UntilOutcomeTest()
      : dir_(testing_support::MakeTempFolder("tarvek-outcome-")),
        resources_(testing_support::MakeLevelsOverlay(engine::Resources::RootDir())) {}
  ~UntilOutcomeTest() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    fs::remove_all(resources_, ec);
  }

  // Exit code of a headless run of that level; the trace lands in trace.jsonl.
  int Run(int level, const std::string& script = "") {
    std::string cmd = "cd '" + dir_ + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(TARVEK_BINARY) +
                      "' --headless --data-dir data --resources '" + resources_ + "' --mode Standard --level " +
                      std::to_string(level) + " --until-outcome --trace trace.jsonl";
    if (!script.empty()) {
      std::ofstream(fs::path(dir_) / "script.json") << script;
      cmd += " --script script.json";
    }
    cmd += " >out.txt 2>err.txt </dev/null";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<nlohmann::json> Trace() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(fs::path(dir_) / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object()) lines.push_back(std::move(j));
    }
    return lines;
  }
  // Game time of the first trace line of that kind and name; negative when there is none.
  double TimeOf(const std::string& kind, const std::string& name) const {
    for (const auto& j : Trace())
      if (j.value("kind", "") == kind && j.value("name", "") == name) return j.value("t", 0.0);
    return -1.0;
  }
  double LastTime() const {
    std::vector<nlohmann::json> lines = Trace();
    return lines.empty() ? -1.0 : lines.back().value("t", 0.0);
  }

  std::string dir_;
  std::string resources_;
};

TEST_F(UntilOutcomeTest, AWinEndsTheRunWhenTheNextLevelWouldLoad) {
  ASSERT_EQ(Run(4), 0);
  const double died = TimeOf("event", "OnEnemyDie");
  const double won = TimeOf("event", "OnLevelFinished");
  ASSERT_GE(died, 0);
  ASSERT_GE(won, 0);
  EXPECT_NEAR(won - died, 1.5, 0.05);
  EXPECT_LT(LastTime() - won, 0.1) << "the run stops at the outcome, not at a time limit";
  EXPECT_LT(TimeOf("event", "OnPlayerDead"), 0);
}

TEST_F(UntilOutcomeTest, ARunStraightIntoALevelStartsTheGameAsTheStartUpDoes) {
  ASSERT_EQ(Run(5), 0);
  ASSERT_EQ(Run(5), 0);
  // The save file of those runs, read back as the next launch would.
  engine::EngineConfig config = testing_support::TestConfig();
  config.dataDir = dir_ + "/data";
  engine::Engine engine(config);
  UserPreferences::instance()->Load();
  EXPECT_EQ(UserPreferences::instance()->playerData.gameRuns, 2);
  EXPECT_EQ(UserPreferences::instance()->playerData.levelsCounter, 2);
}

TEST_F(UntilOutcomeTest, ALossEndsTheRunAtOnce) {
  ASSERT_EQ(Run(5), 0);
  const double dead = TimeOf("event", "OnPlayerDead");
  ASSERT_GE(dead, 0);
  EXPECT_LT(LastTime() - dead, 0.1);
  EXPECT_LT(TimeOf("event", "OnLevelFinished"), 0);
}

TEST_F(UntilOutcomeTest, TheKatanaCharacterDashesThroughTheEnemyAndWinsTheLevel) {
  // A tap on the enemy: the character dashes along the floor and cuts it down.
  ASSERT_EQ(Run(6, R"([{"t": 1.0, "press": [4, -9]}, {"t": 1.06, "release": [4, -9]}])"), 0);
  const double died = TimeOf("event", "OnEnemyDie");
  ASSERT_GT(died, 1.0);
  EXPECT_LT(died, 2.0);
  EXPECT_NEAR(TimeOf("event", "OnLevelFinished") - died, 1.5, 0.05);
  EXPECT_LT(TimeOf("event", "OnPlayerDead"), 0);
}

}  // namespace
