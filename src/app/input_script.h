#pragma once
// An input script: a JSON list of timed entries that replays a player's gesture and keys.
//   {"t": 1.0, "press": [x, y]}      also "move" and "release"; world units unless
//   {"t": 1.0, "press": [x, y], "screen": true}   (screen pixels, origin bottom-left)
//   {"t": 2.0, "key": "Escape"}      a key press and its release on the next frame
//   {"t": 3.0, "screenshot": "f.png"}
// Each entry applies at the first frame whose game time reaches its t; entries with equal
// times keep their order.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/keys.h"

namespace app {

struct ScriptEntry {
  enum class Action { Press, Move, Release, Key, Screenshot };
  double t = 0.0;
  Action action = Action::Move;
  engine::Vec2 point;   // Press, Move, Release
  bool screen = false;  // point is in screen pixels rather than world units
  engine::Key key = engine::Key::None;
  std::string path;  // Screenshot
};

const char* ActionName(ScriptEntry::Action action);  // "press", "move", "release", "key", "screenshot"

struct InputScript {
  std::vector<ScriptEntry> entries;  // sorted by time
  std::string error;                 // "<file>: entry <i>: <what>", empty when fine
  bool ok() const { return error.empty(); }
};

// `source` names the text in errors (the file name).
InputScript ParseInputScript(const std::string& text, const std::string& source);
InputScript LoadInputScript(const std::string& path);

}  // namespace app
