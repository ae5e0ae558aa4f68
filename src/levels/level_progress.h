#pragma once
// The saved state of one level: its best score and whether it is open.
struct LevelProgress {
  LevelProgress() = default;
  // An open level with a score.
  static LevelProgress Scored(int id, int score) { return {id, score, false}; }
  // A level with score 0, locked or not.
  static LevelProgress WithLock(int id, bool locked) { return {id, 0, locked}; }
  void setUnlocked() { isLocked = false; }

  int absoluteLevelId = 0;
  int levelScore = 0;
  bool isLocked = false;

 private:
  LevelProgress(int id, int score, bool locked) : absoluteLevelId(id), levelScore(score), isLocked(locked) {}
};
