// Every authored level of the Standard and Bombs modes is replayed headless with its recorded
// winning input: a level that has no recording, or whose recording no longer wins it, fails here.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "levels/game_mode_data.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

struct LevelCase {
  std::string mode;
  int absoluteId = 0;
  int worldId = 0;
  int levelId = 0;
  std::string Name() const { return "Level" + std::to_string(worldId) + "_" + std::to_string(levelId); }
};

// The authored levels of a mode's data, read with the game's own mode loader.
std::vector<LevelCase> ModeLevels(const std::string& modeName) {
  std::vector<LevelCase> cases;
  const fs::path file = fs::path(TARVEK_RESOURCES_DIR) / "GameModes" / (modeName + ".json");
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false, true);
  std::unique_ptr<BaseGameModeData> mode = BaseGameModeData::FromJson(j, file.string());
  if (!mode) return cases;
  for (const WorldData& world : mode->GetWorlds())
    for (const LevelData& level : world.levels)
      cases.push_back({modeName, level.absoluteLevelId, level.worldId, level.levelId});
  return cases;
}

std::vector<LevelCase> AllLevels() {
  std::vector<LevelCase> cases = ModeLevels("Standard");
  for (LevelCase& c : ModeLevels("Bombs")) cases.push_back(std::move(c));
  return cases;
}

void PrintTo(const LevelCase& level, std::ostream* os) {
  *os << level.mode << "/" << level.Name() << " (level " << level.absoluteId << ")";
}

fs::path SolutionFile(const LevelCase& level) {
  return fs::path(TARVEK_TEST_DATA_DIR) / "solutions" / level.mode / (level.Name() + ".json");
}

// Headless runs of a level in a fresh temporary folder, for tests over a table of P.
template <class P>
class LevelRun : public ::testing::TestWithParam<P> {
 protected:
  LevelRun() : dir_(testing_support::MakeTempFolder("tarvek-levels-")) {}
  ~LevelRun() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Exit code of a headless run of the level driven by the script, in a fresh data folder.
  int Run(const LevelCase& level, const fs::path& script) {
    std::string cmd = "cd '" + dir_ + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(TARVEK_BINARY) +
                      "' --headless --data-dir data --mode " + level.mode + " --level " + std::to_string(level.absoluteId) +
                      " --script '" + script.string() + "' --seconds 20 --until-outcome --trace trace.jsonl" +
                      " >out.txt 2>err.txt </dev/null";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // What the run printed on its error stream.
  std::string Output() const {
    std::ifstream in(fs::path(dir_) / "err.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

  std::string dir_;
};

using LevelSolutionTest = LevelRun<LevelCase>;

TEST(LevelListTest, EveryAuthoredLevelHasItsTemplate) {
  for (const char* mode : {"Standard", "Bombs"}) ASSERT_FALSE(ModeLevels(mode).empty()) << mode << " lists no level";
  for (const LevelCase& level : AllLevels()) {
    fs::path file = fs::path(TARVEK_RESOURCES_DIR) / level.mode / (level.Name() + ".json");
    EXPECT_TRUE(fs::exists(file)) << file;
  }
}

TEST_P(LevelSolutionTest, TheRecordedInputWinsTheLevel) {
  const LevelCase& level = GetParam();
  const fs::path script = SolutionFile(level);
  ASSERT_TRUE(fs::exists(script)) << level.Name() << " has no winning script at " << script;
  ASSERT_EQ(Run(level, script), 0) << level.Name() << ": the run settled no outcome\n" << Output();

  int entered = 0, won = 0, blastBuzzes = 0;
  for (const nlohmann::json& line : Trace()) {
    const std::string kind = line.value("kind", "");
    const std::string name = line.value("name", "");
    if (kind == "log" && line.value("text", "") == "Haptic: HeavyImpact") ++blastBuzzes;
    if (kind == "event" && name == "OnLevelLoaded") ++entered;
    if (kind == "event" && name == "OnLevelFinished") ++won;
    EXPECT_FALSE(kind == "event" && name == "OnPlayerDead") << level.Name() << ": the character died at " << line["t"];
    EXPECT_FALSE(kind == "event" && name == "OnHostageDie") << level.Name() << ": a hostage died at " << line["t"];
    if (kind == "log" && line.value("level", "") == "error") ADD_FAILURE() << level.Name() << ": " << line["text"];
  }
  EXPECT_EQ(entered, 1) << level.Name() << " did not load";
  EXPECT_EQ(won, 1) << level.Name() << " was not won";
  // Every Bombs level is won by blasts, and each blast buzzes the phone.
  if (level.mode == "Bombs") {
    EXPECT_GE(blastBuzzes, 1) << level.Name();
  }
}

// Throws a player tries first on the levels that must not give in to them: each loses the level.
struct WrongAttempt {
  LevelCase level;
  fs::path script;
};

std::vector<WrongAttempt> WrongAttempts() {
  std::vector<WrongAttempt> attempts;
  for (const LevelCase& level : AllLevels()) {
    const fs::path dir = fs::path(TARVEK_TEST_DATA_DIR) / "wrong_attempts" / level.mode;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.path().filename().string().starts_with(level.Name() + "_")) attempts.push_back({level, entry.path()});
  }
  std::sort(attempts.begin(), attempts.end(), [](const auto& a, const auto& b) { return a.script < b.script; });
  return attempts;
}

using WrongAttemptRunTest = LevelRun<WrongAttempt>;

TEST_P(WrongAttemptRunTest, TheThrowLosesTheLevel) {
  const WrongAttempt& a = GetParam();
  ASSERT_EQ(Run(a.level, a.script), 0) << a.script << ": the run settled no outcome\n" << Output();
  int won = 0, lost = 0;
  for (const nlohmann::json& line : Trace()) {
    if (line.value("kind", "") != "event") continue;
    if (line.value("name", "") == "OnLevelFinished") ++won;
    if (line.value("name", "") == "OnHostageDie" || line.value("name", "") == "OnPlayerDead") ++lost;
  }
  EXPECT_EQ(won, 0) << a.script.filename() << " won " << a.level.Name();
  EXPECT_GE(lost, 1) << a.script.filename();
}

INSTANTIATE_TEST_SUITE_P(Authored, WrongAttemptRunTest, ::testing::ValuesIn(WrongAttempts()),
                         [](const ::testing::TestParamInfo<WrongAttempt>& info) {
                           return info.param.level.mode + "_" + info.param.script.stem().string();
                         });

INSTANTIATE_TEST_SUITE_P(Authored, LevelSolutionTest, ::testing::ValuesIn(AllLevels()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           return info.param.mode + "_" + info.param.Name();
                         });

}  // namespace
