// Every authored level of the Standard, Kunais and Bombs modes is replayed headless with its recorded
// winning input: a level that has no recording, or whose recording no longer wins it, fails
// here. A few wrong first attempts are replayed too, to show those levels are not won by the
// first obvious throw.
#include <gtest/gtest.h>
#include <sys/wait.h>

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
std::vector<LevelCase> AuthoredLevels(const std::string& modeName) {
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

std::vector<LevelCase> StandardLevels() { return AuthoredLevels("Standard"); }
std::vector<LevelCase> KunaisLevels() { return AuthoredLevels("Kunais"); }
std::vector<LevelCase> BombsLevels() { return AuthoredLevels("Bombs"); }

void PrintTo(const LevelCase& level, std::ostream* os) {
  *os << level.mode << "/" << level.Name() << " (level " << level.absoluteId << ")";
}

fs::path SolutionFile(const LevelCase& level) {
  return fs::path(TARVEK_TEST_DATA_DIR) / "solutions" / level.mode / (level.Name() + ".json");
}

// Headless runs of the game in a temporary folder.
class HeadlessLevelRun : public ::testing::Test {
 protected:
  HeadlessLevelRun() : dir_(testing_support::MakeTempFolder("tarvek-levels-")) {}
  ~HeadlessLevelRun() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Exit code of a headless run of the level driven by the script, in a fresh data folder.
  int Run(const LevelCase& level, const fs::path& script) {
    std::string cmd = "cd '" + dir_ + "' && env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 '" + std::string(TARVEK_BINARY) +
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

class LevelSolutionTest : public HeadlessLevelRun, public ::testing::WithParamInterface<LevelCase> {};

TEST(LevelListTest, EveryAuthoredLevelHasItsTemplate) {
  for (const char* mode : {"Standard", "Kunais", "Bombs"}) {
    std::vector<LevelCase> levels = AuthoredLevels(mode);
    ASSERT_FALSE(levels.empty()) << "GameModes/" << mode << " lists no level";
    for (const LevelCase& level : levels) {
      fs::path file = fs::path(TARVEK_RESOURCES_DIR) / mode / (level.Name() + ".json");
      EXPECT_TRUE(fs::exists(file)) << file;
    }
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

  // A shipped script writes nothing beside the run's own data folder, trace and output.
  for (const auto& entry : fs::directory_iterator(dir_)) {
    const std::string file = entry.path().filename().string();
    EXPECT_TRUE(file == "data" || file == "trace.jsonl" || file == "out.txt" || file == "err.txt")
        << level.Name() << "'s script wrote " << file << " into the folder it ran in";
  }
}

INSTANTIATE_TEST_SUITE_P(Standard, LevelSolutionTest, ::testing::ValuesIn(StandardLevels()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.Name(); });
INSTANTIATE_TEST_SUITE_P(Kunais, LevelSolutionTest, ::testing::ValuesIn(KunaisLevels()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.Name(); });
INSTANTIATE_TEST_SUITE_P(Bombs, LevelSolutionTest, ::testing::ValuesIn(BombsLevels()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.Name(); });

}  // namespace

namespace {

// A first attempt that must lose: `aims` are where its throws are aimed, one throw each.
struct WrongAttempt {
  LevelCase level;
  std::vector<std::pair<float, float>> aims;
  bool hostageDies = false;
};

void PrintTo(const WrongAttempt& attempt, std::ostream* os) { PrintTo(attempt.level, os); }

class WrongAttemptTest : public HeadlessLevelRun, public ::testing::WithParamInterface<WrongAttempt> {
 protected:
  // The throws as a script: press, hold and release on each aim point, 1.5 s apart.
  fs::path WriteScript(const std::vector<std::pair<float, float>>& aims) {
    nlohmann::json script = nlohmann::json::array();
    double t = 0.6;
    for (auto [x, y] : aims) {
      script.push_back({{"t", t}, {"press", {x, y}}});
      script.push_back({{"t", t + 0.3}, {"release", {x, y}}});
      t += 1.5;
    }
    const fs::path file = fs::path(dir_) / "wrong.json";
    std::ofstream(file) << script.dump();
    return file;
  }
};

TEST_P(WrongAttemptTest, TheObviousThrowLoses) {
  const WrongAttempt& attempt = GetParam();
  ASSERT_EQ(Run(attempt.level, WriteScript(attempt.aims)), 0) << "the run settled no outcome\n" << Output();
  double lastBulletEnded = -1, outOfAmmunition = -1, hostageDied = -1, end = 0;
  int won = 0;
  for (const nlohmann::json& line : Trace()) {
    const std::string name = line.value("name", "");
    const double t = line.value("t", 0.0);
    end = std::max(end, t);
    if (name == "OnLevelFinished") ++won;
    if (name == "OnNoAmmunitionLeft" && outOfAmmunition < 0) outOfAmmunition = t;
    if (name == "OnBulletDestroyed") lastBulletEnded = t;
    if (name == "OnHostageDie" && hostageDied < 0) hostageDied = t;
  }
  EXPECT_EQ(won, 0);
  if (attempt.hostageDies) {
    EXPECT_GE(hostageDied, 0.0) << "the throw should have reached the hostage";
    return;
  }
  EXPECT_EQ(hostageDied, -1.0);
  ASSERT_GE(outOfAmmunition, 0.0) << "the last throw did not empty the strip";
  // The loss waits 3 s after the last kunai stopped, not after the throw.
  EXPECT_GT(lastBulletEnded, outOfAmmunition);
  EXPECT_NEAR(end - lastBulletEnded, 3.0, 0.05);
}

WrongAttempt Attempt(const std::string& mode, int world, int level, std::vector<std::pair<float, float>> aims,
                     bool hostageDies = false) {
  WrongAttempt a;
  a.level.mode = mode;
  a.level.worldId = world;
  a.level.levelId = level;
  a.level.absoluteId = (world - 1) * 3 + level;
  a.aims = std::move(aims);
  a.hostageDies = hostageDies;
  return a;
}

std::vector<WrongAttempt> WrongAttempts() {
  std::vector<WrongAttempt> attempts;
  // Straight at the near guard, again and again: after him every kunai on that line breaks on
  // the ledge under the far one, so the six throws run out with the far guard standing.
  attempts.push_back(Attempt("Kunais", 1, 2, std::vector<std::pair<float, float>>(6, {0.0f, -6.1f})));
  // A flat throw: through the guard and on into the hostage behind him.
  attempts.push_back(Attempt("Kunais", 1, 3, {{3.0f, -8.7f}}, true));
  attempts.push_back(Attempt("Kunais", 3, 3, {{3.0f, -8.7f}}, true));
  return attempts;
}

// Grenades: a press and release without a drag lobs at the start power, short of the wall, onto
// the hostage sheltering at its foot (1-3) or standing under the guard (3-3).
std::vector<WrongAttempt> BombsWrongAttempts() {
  return {Attempt("Bombs", 1, 3, {{0.0f, 0.0f}}, true), Attempt("Bombs", 3, 3, {{0.0f, 0.0f}}, true)};
}

INSTANTIATE_TEST_SUITE_P(Kunais, WrongAttemptTest, ::testing::ValuesIn(WrongAttempts()),
                         [](const ::testing::TestParamInfo<WrongAttempt>& info) { return info.param.level.Name(); });
INSTANTIATE_TEST_SUITE_P(Bombs, WrongAttemptTest, ::testing::ValuesIn(BombsWrongAttempts()),
                         [](const ::testing::TestParamInfo<WrongAttempt>& info) { return info.param.level.Name(); });

}  // namespace

namespace {

// Once the strip is empty a release throws nothing, but the player is told so: a click and a
// puff, once per release, with the reason in the trace.
class SpentAmmunitionTest : public HeadlessLevelRun {};

TEST_F(SpentAmmunitionTest, AReleaseAfterTheLastKunaiIsRefusedOnce) {
  LevelCase level;
  level.mode = "Kunais";
  level.worldId = 1;
  level.levelId = 2;
  level.absoluteId = 2;
  nlohmann::json script = nlohmann::json::array();
  double t = 0.6;
  for (int i = 0; i < 6; ++i, t += 1.5) {  // the level's six throws, at the near guard
    script.push_back({{"t", t}, {"press", {0.0, -6.1}}});
    script.push_back({{"t", t + 0.3}, {"release", {0.0, -6.1}}});
  }
  script.push_back({{"t", t}, {"press", {2.0, -6.1}}});
  script.push_back({{"t", t + 0.3}, {"release", {2.0, -6.1}}});
  const fs::path file = fs::path(dir_) / "spent.json";
  std::ofstream(file) << script.dump();
  ASSERT_EQ(Run(level, file), 0) << Output();

  double spentAt = -1;
  std::vector<std::pair<double, std::string>> refused;
  int shots = 0;
  for (const nlohmann::json& line : Trace()) {
    const std::string name = line.value("name", "");
    if (name == "OnNoAmmunitionLeft") spentAt = line.value("t", 0.0);
    if (name == "OnPlayerShoot") ++shots;
    if (name == "OnReleaseRefused") refused.emplace_back(line.value("t", 0.0), line["args"][0].get<std::string>());
  }
  EXPECT_EQ(shots, 6);
  ASSERT_GE(spentAt, 0.0);
  ASSERT_EQ(refused.size(), 1u) << "only the seventh release is refused";
  EXPECT_EQ(refused[0].second, "no ammunition");
  EXPECT_GT(refused[0].first, spentAt);
}

}  // namespace
