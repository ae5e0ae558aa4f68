#pragma once
// Runs the game room in process on the stand-in levels of tests/data/levels, laid over the
// game's own resources: the test mode data (two worlds of three levels) and level templates
// replace the game's, everything else (the game room, the loading screen, texts) is the game's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/trace.h"
#include "engine/object/engine.h"

class GameController;
struct PlayerData;

namespace testing_support {

// A new temporary resources folder: the test levels' folders, and links to the game's for the rest.
std::string MakeLevelsOverlay(const std::string& gameResources);

class LevelRunTest : public ::testing::Test {
 protected:
  LevelRunTest();
  ~LevelRunTest() override;

  // Selects Standard level `absoluteLevel` and opens the game room on it.
  void Open(int absoluteLevel);
  void Frames(int n);
  void Seconds(double s);
  double Now() const { return engine_->time().time; }

  GameController* Controller() const;
  // Raises the death of the stand-in of that name ("EnemyA", "EnemyB", "Hostage").
  void Kill(const std::string& name);
  void MovePlayerTo(float x, float y);
  // Gives the room's end panels small templates named "LosePanelTarvekDead",
  // "LosePanelHostageDead", "WinPanel" and "NewLevelsSoon", so a test sees which one opened.
  void UsePanelTemplates();
  bool Exists(const std::string& name) const;
  PlayerData& Player() const;
  int SelectedLevel() const;

  // The analytics reports of one event ("stage_finish", ...) captured so far, as JSON text.
  std::vector<std::string> Reports(const std::string& event) const;
  // The value of a key in a captured report line ("result" → "win").
  static std::string Value(const std::string& line, const std::string& key);

  std::string dataDir_;
  std::string resourcesDir_;
  std::unique_ptr<engine::Trace::Capture> trace_;
  std::unique_ptr<engine::Engine> engine_;
  // Game time at which GameController::OnOutcomeSettled was raised; negative until then.
  double settledAt_ = -1.0;
  bool servicesStarted_ = false;
};

}  // namespace testing_support
