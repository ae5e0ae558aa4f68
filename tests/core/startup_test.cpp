/*
 * Runs the whole game from its startup scene against a data folder on disk and checks that it gets
 * to the main menu, whatever state the saves are in. A test prepares the folder, calls Launch(),
 * lets frames pass, then reads the active scene, the log and the stored data. Restart() begins a
 * new run on the same folder and has to be followed by Launch(). The later tests plant damaged or
 * unreadable saves and check that the originals are kept.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "analytics/analytics_services.h"
#include "analytics/firebase_controller.h"
#include "app/registrations.h"
#include "core/game_scenes.h"
#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/files.h"
#include "engine/ui/canvas.h"
#include "levels/game_progress.h"
#include "save/des_cipher.h"
#include "save/user_preferences.h"
#include "support/game_fixture.h"
#include "../analytics/analytics_file_lines.h"

using testing_support::GameTest;

namespace {

class StartupTest : public GameTest {
 protected:
  // Scenes are registered on the current engine, so this has to be repeated after each Restart().
  // Components and scenes are registered before the load that needs them.
  void Launch() {
    app::RegisterAllComponents();
    GameScenes::Register(*engine_);
    engine_->LoadSceneImmediate(GameScenes::STARTUP);
  }
};

TEST_F(StartupTest, AFirstRunOnAnEmptyFolderReachesTheMenuAndASecondRunCountsTwo) {
  // Opened before Launch(), since the Startup scene's own trace entry would otherwise be missed.
  engine::Trace::Capture trace;
  Launch();
  Frames(60);
  EXPECT_EQ(engine_->activeScene().name(), Scenes::MAIN_MENU);
  EXPECT_EQ(trace.Count(R"("kind":"scene","name":"Startup")"), 1);
  EXPECT_EQ(trace.Count(R"("kind":"scene","name":"MainMenu")"), 1);
  EXPECT_EQ(UserPreferences::instance()->playerData.gameRuns, 1);
  Restart();
  Launch();
  Frames(60);
  // The count reaches 2 only if the first run saved its 1 to the folder and the second run read it
  // back.
  EXPECT_EQ(UserPreferences::instance()->playerData.gameRuns, 2);
}

// The social network hears of every activation and the revenue service is there before the
// first paid ad, from the very first scene on.
TEST_F(StartupTest, TheAnalyticsServicesComeUpAtStartAndStayForTheMenu) {
  Launch();
  Frames(60);
  ASSERT_EQ(engine_->activeScene().name(), Scenes::MAIN_MENU);
  EXPECT_NE(FirebaseController::Instance, nullptr);
  EXPECT_EQ(testing_support::AnalyticsEvents(AnalyticsServices::Facebook(), "fb_mobile_activate_app").size(), 1u);
  // Coming back from a pause counts as another activation, which takes the events from 1 to 2.
  engine_->SetApplicationPaused(true);
  engine_->SetApplicationPaused(false);
  EXPECT_EQ(testing_support::AnalyticsEvents(AnalyticsServices::Facebook(), "fb_mobile_activate_app").size(), 2u);
}

TEST_F(StartupTest, TheLoadingScreenFadesInForAboutAThirdOfASecondBeforeTheLoad) {
  Launch();
  Frames(60);
  double requested = engine_->time().time;
  // Stays negative if the scene change is never announced, so the ASSERT_GT below catches that
  // before the timing is compared.
  double changed = -1;
  LoadingCanvasController::OnSceneChange.Subscribe(engine::CallbackKey::Slot(this, 1), [&](const std::string& name) {
    if (name == Scenes::GAME_ROOM) changed = engine_->time().time;
  });
  LoadingCanvasController::LoadScene(Scenes::GAME_ROOM);
  Frames(40);
  // The handler captures locals of this test by reference, and the event is static, so it must be
  // removed before the test ends.
  LoadingCanvasController::OnSceneChange.Unsubscribe(engine::CallbackKey::Slot(this, 1));
  EXPECT_EQ(engine_->activeScene().name(), Scenes::GAME_ROOM);
  ASSERT_GT(changed, 0);
  // Accepts roughly 0.27 to 0.39 seconds between the request and the change of scene.
  EXPECT_NEAR(changed - requested, 1.0 / 3.0, 0.06);
  // Hidden again once the new scene is active.
  auto* controller = engine_->FindObjectOfType<LoadingCanvasController>(true);
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(controller->canvas->enabled());
}

// Progress files of valid JSON but the wrong shape: the start-up still reaches the menu, names
// the file and the bad value, keeps the original aside and keeps every entry read whole.
TEST_F(StartupTest, AProgressFileOfTheWrongShapeKeepsWhatWasReadAndStillReachesTheMenu) {
  // Two sound entries with level 2 left out, so the ids kept show which entries came from the
  // file.
  const std::string entry1 = R"({"absoluteLevelId":1,"levelScore":1,"isLocked":false})";
  const std::string entry3 = R"({"absoluteLevelId":3,"levelScore":0,"isLocked":false})";
  struct Case {
    std::string json;
    const char* message;
    std::vector<int> keptIds;  // the record after start-up
  };
  // An entry whose id was read stays even if a later field is bad: the second case keeps 4 despite
  // its isLocked of 1, and the fourth keeps 2 despite a score of 1e300. An entry without a usable
  // id is dropped, so the first case ends with 1 and 3. Each message gives the path to the first
  // bad value, with list positions counted from 0.
  const Case cases[] = {
      {R"({"LevelsCompleted":[)" + entry1 + R"(,{"absoluteLevelId":"x","levelScore":1,"isLocked":false},)" + entry3 +
           "]}",
       "pgrs_1.bin: LevelsCompleted[1].absoluteLevelId: expected a whole number", {1, 3}},
      {R"({"LevelsCompleted":[)" + entry1 + "," + entry3 + R"(,{"absoluteLevelId":4,"levelScore":0,"isLocked":1}]})",
       "pgrs_1.bin: LevelsCompleted[2].isLocked: expected true or false", {1, 3, 4}},
      {R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":null,"isLocked":false}]})",
       "pgrs_1.bin: LevelsCompleted[0].levelScore: expected a whole number", {1}},
      {R"({"LevelsCompleted":[)" + entry1 + R"(,{"absoluteLevelId":2,"levelScore":1e300,"isLocked":false}]})",
       "pgrs_1.bin: LevelsCompleted[1].levelScore: expected a whole number", {1, 2}},
      {R"({"LevelsCompleted":[)" + entry1 + R"(,{"absoluteLevelId":1e300}]})",
       "pgrs_1.bin: LevelsCompleted[1].absoluteLevelId: expected a whole number", {1}},
      {R"({"LevelsCompleted":[)" + entry1 + R"(,7,)" + entry3 + "]}", "pgrs_1.bin: LevelsCompleted[1]: expected an object",
       {1, 3}},
      // Nothing could be read: the mode starts afresh, open at level 1.
      {R"({"LevelsCompleted":{"absoluteLevelId":5}})", "pgrs_1.bin: LevelsCompleted: expected a list", {1}},
      {R"({"LevelsCompleted":[7,{"absoluteLevelId":false}]})", "pgrs_1.bin: LevelsCompleted[0]: expected an object", {1}},
      {R"([1,2])", "pgrs_1.bin: expected an object", {1}},
  };
  for (const Case& c : cases) {
    // Clears the copy set aside by the previous case, so that finding one below proves this case
    // made it.
    std::filesystem::remove(DataFile("pgrs_1.bin.damaged"));
    const std::string bytes = *DES::EncryptToBase64(c.json, "rwe4Tq7m");
    // The temporary stream closes at the end of the statement, so all the bytes are on disk before
    // the restart.
    std::ofstream(DataFile("pgrs_1.bin"), std::ios::binary) << bytes;
    Restart();
    engine::LogCapture log;
    Launch();
    Frames(60);
    EXPECT_EQ(engine_->activeScene().name(), Scenes::MAIN_MENU) << c.json;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.message)) << c.json;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "pgrs_1.bin.damaged")) << c.json;
    std::string kept;
    ASSERT_TRUE(engine::Files::ReadAll(DataFile("pgrs_1.bin.damaged"), kept)) << c.json;
    // Compares the encrypted bytes, so the copy must be the original itself and not a re-encoded
    // version of what could be read.
    EXPECT_EQ(kept, bytes);
    std::vector<int> ids;
    for (const LevelProgress& l : GameProgress::instance()->GetProgress(GameMode::Standard)->levels())
      ids.push_back(l.absoluteLevelId);
    EXPECT_EQ(ids, c.keptIds) << c.json;
    // Level 1 must be open in each case, also where nothing was read and the record starts afresh.
    EXPECT_FALSE(GameProgress::instance()->GetProgress(GameMode::Standard)->GetLevelStatus(1).isLocked) << c.json;
  }
  // The record was written back whole: the next start reads it without a warning.
  Restart();
  // Follows the last case, whose top level was a list. The text searched for is also part of the
  // name of the copy set aside, so a warning about either would fail the test.
  engine::LogCapture log;
  Launch();
  Frames(60);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "pgrs_1.bin"));
}

// What may stand in a save's place and cannot be read: never replaced, one error naming it, and
// the game goes on to the menu without saving there.
TEST_F(StartupTest, ASaveThatCannotBeReadIsNeverReplacedAndTheGameGoesOn) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
  };
  // Each entry makes a plain read misleading or impossible. Opening a FIFO to read waits for a
  // writer, and a dangling link looks like a missing file to a check that follows links. The last
  // link leads to a well-formed save and is still refused, because it is the link that a save
  // would replace.
  const Case cases[] = {
      {"a folder", [](const std::string& p) { fs::create_directory(p); }},
      {"a FIFO", [](const std::string& p) { mkfifo(p.c_str(), 0644); }},
      {"a dangling symlink", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }},
      {"a symlink to a save", [](const std::string& p) {
         std::ofstream(p + ".real", std::ios::binary) << *DES::EncryptToBase64(R"({"money":77})", "vk8m3hz2");
         fs::create_symlink(p + ".real", p);
       }},
  };
  // Two files with four obstacles each, so eight separate starts.
  for (const char* file : {"userPreferences.dat", "pgrs_1.bin"}) {
    for (const Case& c : cases) {
      const std::string path = DataFile(file);
      // The old engine goes first, so that nothing from the previous run is still working in the
      // folder while it is wiped.
      engine_.reset();
      fs::remove_all(dataDir_);
      fs::create_directory(dataDir_);
      c.make(path);
      // symlink_status looks at the link itself. Plain status would follow it and report the
      // target's type, hiding a link that had been replaced by a regular file.
      const auto type = fs::symlink_status(path).type();
      Restart();
      engine::LogCapture log;
      Launch();
      Frames(60);
      EXPECT_EQ(engine_->activeScene().name(), Scenes::MAIN_MENU) << file << ", " << c.what;
      // Counts error lines holding the full path, so a load that reports the same file twice fails
      // as surely as one that stays silent.
      int errors = 0;
      for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Error && line.text.find(path) != std::string::npos) ++errors;
      EXPECT_EQ(errors, 1) << file << ", " << c.what;
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read")) << file << ", " << c.what;
      // Later saves in the run leave it alone too.
      UserPreferences::instance()->Save();
      // Both stores are saved whichever file is blocked, so the one under test is sure to be
      // attempted.
      GameProgress::instance()->SetProgress(GameMode::Standard, 1, 1);
      EXPECT_EQ(fs::symlink_status(path).type(), type) << file << ", " << c.what;
      // A leftover temporary file would show that a save was started beside the blocked path.
      EXPECT_FALSE(fs::exists(path + ".tmp")) << file << ", " << c.what;
    }
  }
}

}  // namespace
