/*
 * Brings the game up in process for menu tests and replays taps on it. Launch starts a fresh
 * engine run, attaches scripted input before any scene is loaded, then steps frames until the main
 * menu is active. LaunchWithStandardWorlds first points the run at a resource folder with a
 * generated Standard mode and then takes the same path. Tap needs an earlier launch, because
 * input_ is empty until then.
 */
#include "menu_fixture.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "app/registrations.h"
#include "core/game_actions.h"
#include "core/game_scenes.h"
#include "core/scenes.h"
#include "engine/assets/resources.h"
#include "engine/object/engine.h"
#include "levels/game_progress.h"

namespace fs = std::filesystem;

namespace testing_support {

namespace {

// A finite Standard of that many worlds of three levels, named by the game's world names.
std::string StandardModeJson(int worlds) {
  std::string list;
  // Ids count from 1 and each world but the first is preceded by a comma, so two worlds give ids 1
  // and 2 and six levels in all.
  for (int w = 1; w <= worlds; ++w)
    list += fmt::format(R"({}{{"worldId": {}, "worldName": "World_{}", "levelCount": 3}})", w > 1 ? "," : "", w, w);
  return fmt::format(R"({{"type": "GameModeData", "gameMode": "Standard", "unlockStars": 0,
    "mainIcon": "Icons/ModeStandard", "modeIcons": {{"unlocked": "Icons/ModeStandard", "locked": "Icons/ModeStandardLocked"}},
    "modeNameSection": "ModeTitle_Standard", "worldsData": [{}]}})",
                     list);
}

}  // namespace

MenuTest::MenuTest() {
  app::RegisterAllComponents();
  trace_ = std::make_unique<engine::Trace::Capture>();
}

MenuTest::~MenuTest() {
  // The input object refers to the engine and removes its sources from it, so it has to go first.
  input_.reset();
  engine_.reset();
  GameActions::ResetAll();
}

void MenuTest::Launch() {
  input_.reset();
  Restart();
  input_ = std::make_unique<ScriptedInput>(*engine_);
  GameScenes::Register(*engine_);
  engine_->LoadSceneImmediate(GameScenes::STARTUP);
  // The limit of 300 frames turns a start-up that never reaches the menu into a failed assertion
  // instead of a hang.
  for (int i = 0; i < 300 && Scene() != Scenes::MAIN_MENU; ++i) Frames(1);
  ASSERT_EQ(Scene(), Scenes::MAIN_MENU);
  Seconds(1.0);  // the loading screen fades away
}

void MenuTest::LaunchWithStandardWorlds(int worlds) {
  input_.reset();
  const std::string game = TARVEK_RESOURCES_DIR;
  RestartWithOwnResources([&](const std::string& folder) {
    // Everything except GameModes is linked to the game's resources; GameModes is a real folder,
    // so writing Standard.json there leaves the game's own file untouched.
    for (const auto& entry : fs::directory_iterator(game))
      if (entry.path().filename() != "GameModes")
        fs::create_directory_symlink(entry.path(), fs::path(folder) / entry.path().filename());
    fs::create_directories(fs::path(folder) / "GameModes");
    for (const char* mode : {"Bombs", "Kunais"})
      fs::copy_file(fs::path(game) / "GameModes" / (std::string(mode) + ".json"),
                    fs::path(folder) / "GameModes" / (std::string(mode) + ".json"));
    std::ofstream(fs::path(folder) / "GameModes" / "Standard.json") << StandardModeJson(worlds);
  });
  Launch();
}

void MenuTest::Tap(const std::string& path) {
  input_->Tap(path);
  Frames(4);
}

std::string MenuTest::Scene() const { return engine_->activeScene().name(); }

void MenuTest::CompleteStandard(int n) {
  for (int level = 1; level <= n; ++level) GameProgress::instance()->SetProgress(GameMode::Standard, level, 1);
}

}  // namespace testing_support
