/*
 * A plain value that says where a level sits and how it treats bullets. The setters change one
 * field each and the fields are public, so nothing keeps the world, level and absolute ids in
 * step: code that changes one must set the others itself.
 */
#pragma once
// A level of a mode: its world, its place in the world and its id across the whole mode.
class LevelData {
 public:
  LevelData() = default;
  LevelData(int worldId, int levelId, int absoluteLevelId, int bulletsAmount = 6, bool useBullets = false)
      : useBullets(useBullets),
        worldId(worldId),
        levelId(levelId),
        absoluteLevelId(absoluteLevelId),
        bulletsAmount(bulletsAmount) {}

  bool UseBullets() const { return useBullets; }
  int WorldId() const { return worldId; }
  int LevelId() const { return levelId; }
  int AbsoluteLevelId() const { return absoluteLevelId; }
  int BulletsAmount() const { return bulletsAmount; }
  void SetUseBullets(bool v) { useBullets = v; }
  void SetWorldId(int v) { worldId = v; }
  void SetLevelId(int v) { levelId = v; }
  void SetAbsoluteLevelId(int v) { absoluteLevelId = v; }
  void SetBulletsAmount(int v) { bulletsAmount = v; }
  // Level ids count from 1 within a world, so a default-built level, with id 0, is not a first
  // level.
  bool IsFirstLevel() const { return levelId == 1; }

  bool useBullets = false;
  int worldId = 0;
  int levelId = 0;
  int absoluteLevelId = 0;
  int bulletsAmount = 6;
};
