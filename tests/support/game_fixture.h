#pragma once
// An engine whose persistent-data folder is a fresh temporary folder, removed afterwards.
#include <filesystem>
#include <functional>
#include <string>

#include "support/engine_fixture.h"

namespace testing_support {

std::string MakeTempFolder(const std::string& prefix);

class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // Starts a new run (a new engine) on the same data folder: what a second launch sees.
  void Restart();
  // Starts a new run that reads authored data from a temporary folder of the test's own, filled
  // by `fill(folder)`; the folder goes with the test.
  void RestartWithOwnResources(const std::function<void(const std::string& folder)>& fill);
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Tick(engine_->time().fixedDeltaTime);
  }
  std::string DataFile(const std::string& name) const { return dataDir_ + "/" + name; }

  std::string dataDir_;
  std::string resourcesDir_;  // empty: the game's own resources
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
