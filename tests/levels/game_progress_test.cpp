/*
 * Checks how progress is kept per mode, both in memory and in the encrypted files on disk. Tests
 * change a GameModeProgress, and where saving matters they call Restart() and fetch the progress
 * again to see what was written. A mode counts as closed while its first level is locked.
 */
#include <filesystem>
#include <fstream>

#include "levels/game_progress.h"
#include "save/encrypted_file.h"
#include "support/game_fixture.h"

using testing_support::GameTest;

namespace {

using GameProgressTest = GameTest;

TEST_F(GameProgressTest, ANewPlayerHasStandardOpenAndTheOthersClosed) {
  ASSERT_NE(GameProgress::instance(), nullptr);
  // ReadFile returns the decrypted text and the comparison is exact, so key order and spacing in
  // the saved JSON matter too.
  EXPECT_EQ(EncryptedFile::ReadFile("pgrs_1.bin"),
            R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":false}]})");
  for (const char* file : {"pgrs_2.bin", "pgrs_3.bin"})
    EXPECT_EQ(EncryptedFile::ReadFile(file),
              R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":true}]})");
}

TEST_F(GameProgressTest, WinningOrSkippingOpensTheNextLevel) {
  GameModeProgress* p = GameProgress::instance()->GetProgress(GameMode::Standard);
  p->CompleteLvl(5, 1);
  EXPECT_EQ(p->GetLevelStatus(5).levelScore, 1);
  EXPECT_FALSE(p->GetLevelStatus(6).isLocked);
  p->CompleteLvl(5, 0);  // a skip never lowers the score
  EXPECT_EQ(p->GetLevelStatus(5).levelScore, 1);
  Restart();
  // Fetched anew because p belongs to the run before Restart(). Level 6 was opened by finishing 5,
  // so finding it here shows that the change reached the disk.
  GameModeProgress* again = GameProgress::instance()->GetProgress(GameMode::Standard);
  EXPECT_EQ(again->LastUnlockedLevel().absoluteLevelId, 6);
}

TEST_F(GameProgressTest, LastUnlockedLevelOfASingleLockedEntryIsThatEntry) {
  GameModeProgress* p = GameProgress::instance()->GetProgress(GameMode::Bombs);
  // No level is open, so the lookup falls back to the one entry there is; callers get a record
  // that may be locked.
  EXPECT_EQ(p->LastUnlockedLevel().absoluteLevelId, 1);
  EXPECT_TRUE(p->LastUnlockedLevel().isLocked);
  EXPECT_FALSE(p->IsUnlocked());
  p->Unlock();
  EXPECT_TRUE(p->IsUnlocked());
}

TEST_F(GameProgressTest, OtherModesHaveNoRecord) {
  engine::LogCapture log;
  EXPECT_EQ(GameProgress::instance()->GetProgress(GameMode::Count), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GAME MODE PROGRESS NO INITIALIZED: Count"));
}

// The order matters: the garbage is written after Restart() and before the next lookup, which is
// when the file is read. Finishing level 1 had added level 2, so a single entry afterwards means
// the progress began again, while the unreadable file is kept under a new name.
TEST_F(GameProgressTest, ADamagedProgressFileStartsAgainAndIsKept) {
  GameProgress::instance()->GetProgress(GameMode::Standard)->CompleteLvl(1, 1);
  Restart();
  std::ofstream(DataFile("pgrs_1.bin")) << "garbage";
  engine::LogCapture log;
  GameModeProgress* p = GameProgress::instance()->GetProgress(GameMode::Standard);
  EXPECT_EQ(p->levels().size(), 1u);
  EXPECT_FALSE(p->GetLevelStatus(1).isLocked);
  EXPECT_TRUE(std::filesystem::exists(DataFile("pgrs_1.bin.damaged")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "pgrs_1.bin"));
}

}  // namespace
