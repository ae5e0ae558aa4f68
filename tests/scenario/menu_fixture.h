#pragma once
// The game from its start-up scene to the main menu, in process, with the menus driven by taps
// on their real buttons (screen positions through the script player).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/trace.h"
#include "scripted_input.h"
#include "support/game_fixture.h"

namespace engine {
class GameObject;
}

namespace testing_support {

class MenuTest : public GameTest {
 protected:
  MenuTest();
  ~MenuTest() override;

  // Starts the game (a new run on the same data folder) and waits for the menu to show.
  void Launch();
  // The same with authored data of the test's own: the game's, with Standard replaced by a finite
  // mode of `worlds` worlds of three levels.
  void LaunchWithStandardWorlds(int worlds);
  void Seconds(double s) { engine_->RunFor(s); }
  // Taps an element ("ModePanel/Kunais") and lets the press land.
  void Tap(const std::string& path);
  engine::GameObject* Find(const std::string& path) const { return FindPath(*engine_, path); }
  bool Exists(const std::string& path) const { return Find(path) != nullptr; }
  std::string Scene() const;
  // Completes Standard levels 1..n (score 1 each), which opens level n + 1.
  static void CompleteStandard(int n);

  std::unique_ptr<engine::Trace::Capture> trace_;
  std::unique_ptr<ScriptedInput> input_;
};

}  // namespace testing_support
