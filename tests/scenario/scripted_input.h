#pragma once
// Drives the interface as a player does: each tap or key becomes an entry of an input script
// (screen pixels at the element's on-screen centre), parsed and replayed by the game's own script
// player, so presses go through the pointer, the raycast and the buttons like real ones.
#include <memory>
#include <string>
#include <vector>

#include "app/script_player.h"
#include "engine/core/math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace testing_support {

class ScriptedInput {
 public:
  // Call before the first scene is built, so input is read ahead of the interface each frame.
  explicit ScriptedInput(engine::Engine& engine);
  ~ScriptedInput();
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  // The on-screen centre of an element found by name (or "Parent/Child" path); fails the test
  // when it is missing.
  engine::Vec2 CentreOf(const std::string& path) const;
  // A press on the element this frame and its release two frames later.
  void Tap(const std::string& path);
  // A press and release of a key ("Escape") this frame.
  void Key(const std::string& key);

 private:
  void Play(const std::string& scriptText);

  engine::Engine& engine_;
  std::vector<std::unique_ptr<app::ScriptPlayer>> players_;
};

// The object at a path of names from a root found by name: "WinPanel/Buttons/Next".
engine::GameObject* FindPath(engine::Engine& engine, const std::string& path);

}  // namespace testing_support
