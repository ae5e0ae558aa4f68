#pragma once
// One mode's progress: which levels are open and their scores, kept in "pgrs_<mode>.bin".
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "levels/level_progress.h"

class GameModeProgress {
 public:
  static constexpr const char* RAW_PROGRESS_FILE = "pgrs_";
  static constexpr const char* PROGRESS_FILE_EXTENSION = ".bin";

  // Loaded from its file, or created (and written) with the defaults. A file that was not read
  // whole is copied aside as "<file>.damaged" and the record keeps the entries that were read; a
  // file that exists but cannot be read is never written over in this run.
  static GameModeProgress Build(GameMode mode);

  GameMode Mode() const { return gameMode; }
  const std::vector<LevelProgress>& levels() const { return levelsCompleted; }
  std::string FileName() const;

  void CompleteLvl(int absoluteLevelId, int stars);
  LevelProgress& GetLevelStatus(int levelId);
  const LevelProgress& LastUnlockedLevel() const;
  int GetStarsInMode();
  bool IsUnlocked();
  void Unlock();
  void DeleteProgress();

  // {"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":1,"isLocked":false},...]}
  std::string ToJson() const;
  // The list from a file's text. Bad entries and members are reported (file, entry, member) and
  // dropped; the entries read whole are kept.
  enum class LoadOutcome { NotARecord, Partial, Whole };
  LoadOutcome LoadJson(const std::string& text);
  bool writesStopped() const { return writesStopped_; }

 private:
  void CreateDefaults();
  void Write() const;

  GameMode gameMode = GameMode::Non;
  std::vector<LevelProgress> levelsCompleted;
  bool writesStopped_ = false;
};
