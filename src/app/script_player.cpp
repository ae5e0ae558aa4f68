/*
 * Plays back a list of timed entries against game time. Each frame Feed walks on from the first
 * unplayed entry and hands the due ones to Apply, which queues pointer and key events or keeps a
 * screenshot path until TakeScreenshotRequests collects it. Entries must be in time order, because
 * the walk stops at the first one that is not yet due.
 */
#include "app/script_player.h"

#include "app/run_loop.h"
#include "app/screen_mapping.h"
#include "engine/core/trace.h"
#include "engine/time/time.h"

namespace app {

void ScriptPlayer::Feed(engine::InputSystem& input) {
  // The frame's game time has already advanced when input is read.
  const double now = engine::Time::timeAsDouble() + kGameTimeTolerance;
  while (next_ < entries_.size() && entries_[next_].t <= now) Apply(entries_[next_++], input);
}

void ScriptPlayer::Apply(const ScriptEntry& entry, engine::InputSystem& input) {
  using Action = ScriptEntry::Action;
  const char* action = ActionName(entry.action);
  switch (entry.action) {
    case Action::Press:
    case Action::Move:
    case Action::Release: {
      // A world point goes through the camera as it stands when the entry is played, so the same
      // script point can land on different pixels.
      engine::Vec2 at = entry.screen ? entry.point : WorldToScreen(entry.point);
      if (entry.action == Action::Press) input.QueueButtonDown(0, at);
      if (entry.action == Action::Move) input.QueuePointerMove(at);
      if (entry.action == Action::Release) input.QueueButtonUp(0, at);
      engine::Trace::Write(
          "input",
          {{"action", std::string(action)}, {"x", static_cast<double>(at.x)}, {"y", static_cast<double>(at.y)}});
      break;
    }
    case Action::Key:
      input.QueueKeyDown(entry.key);
      input.QueueKeyUp(entry.key);  // shows as up on the next frame
      engine::Trace::Write("input",
                           {{"action", std::string(action)}, {"key", std::string(engine::KeyName(entry.key))}});
      break;
    case Action::Screenshot:
      screenshots_.push_back(entry.path);
      engine::Trace::Write("input", {{"action", std::string(action)}, {"path", entry.path}});
      break;
  }
}

// Looks at the whole script, played entries included, so the answer stays the same during the
// replay.
bool ScriptPlayer::HasScreenshots() const {
  for (const ScriptEntry& e : entries_)
    if (e.action == ScriptEntry::Action::Screenshot) return true;
  return false;
}

std::vector<std::string> ScriptPlayer::TakeScreenshotRequests() {
  std::vector<std::string> out;
  // The swap empties the list, so each path is handed over once.
  out.swap(screenshots_);
  return out;
}

}  // namespace app
