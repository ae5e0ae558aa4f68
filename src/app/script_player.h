#pragma once
// Replays an input script in game time: at the start of each frame, every entry whose time
// has been reached is queued into the input system and written to the trace as an "input"
// record. Screenshot entries are collected for the run loop, which saves them once the frame
// is drawn.
#include <string>
#include <vector>

#include "app/input_script.h"
#include "engine/platform/input.h"

namespace app {

class ScriptPlayer : public engine::InputSource {
 public:
  explicit ScriptPlayer(std::vector<ScriptEntry> entries) : entries_(std::move(entries)) {}

  void Feed(engine::InputSystem& input) override;

  bool finished() const { return next_ >= entries_.size(); }
  // Time of the last entry (0 for an empty script).
  double endTime() const { return entries_.empty() ? 0.0 : entries_.back().t; }
  bool HasScreenshots() const;
  // Screenshot files asked for since the last call.
  std::vector<std::string> TakeScreenshotRequests();

 private:
  void Apply(const ScriptEntry& entry, engine::InputSystem& input);

  std::vector<ScriptEntry> entries_;
  size_t next_ = 0;
  std::vector<std::string> screenshots_;
};

}  // namespace app
