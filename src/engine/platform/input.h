#pragma once
// Input: the primary pointer (left mouse button or first touch), a few mouse buttons, keys,
// typed text and device acceleration.
//
// InputSystem holds the state and advances it once per frame in BeginFrame, from what its
// feeders queued since the last frame: the window's event pump, or a script replayed in game
// time (an InputSource polled at the start of the frame). Game code reads it through the
// Input functions below. Positions are screen pixels with the origin at the bottom-left.
//
// A button or key changes at most once per frame: a press and a release queued for the same
// frame show as down this frame and up the next, so "went down" is never lost to a fast click.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/system.h"
#include "engine/platform/keys.h"

namespace engine {

// Device acceleration in g (zero on desktop).
struct Acceleration {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  constexpr bool operator==(const Acceleration&) const = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Canceled;
};

class InputSystem;

// Something that queues input at the start of each frame (a replayed script).
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Feed(InputSystem& input) = 0;
};

class InputSystem : public System {
 public:
  static constexpr int kMouseButtons = 3;  // 0: primary pointer, 1: right, 2: middle

  // Feeding, between frames or from a source's Feed.
  void QueuePointerMove(Vec2 screen);
  void QueueButtonDown(int button, Vec2 screen);
  void QueueButtonUp(int button, Vec2 screen);
  void QueueKeyDown(Key key);
  void QueueKeyUp(Key key);
  void QueueText(std::string_view utf8);
  void SetAcceleration(Acceleration a) { acceleration_ = a; }
  // Lifts every held button and key (the window lost focus): they show as up next frame.
  void QueueReleaseAll();

  // Sources are polled in the order added; the caller keeps them alive while added.
  void AddSource(InputSource* source);
  void RemoveSource(InputSource* source);

  void BeginFrame() override;

  // Reading.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 mousePosition() const { return position_; }
  int touchCount() const;
  Touch GetTouch(int index) const;
  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;
  bool anyKeyDown() const;
  const std::string& inputString() const { return text_; }
  Acceleration acceleration() const { return acceleration_; }

  void SetPointerOverUiQuery(std::function<bool(Vec2)> query) { overUi_ = std::move(query); }
  bool IsPointerOverUi() const { return overUi_ && overUi_(position_); }

 private:
  enum class Type { Move, ButtonDown, ButtonUp, KeyDown, KeyUp, Text };
  struct Queued {
    Type type;
    Vec2 position;
    int button = 0;
    Key key = Key::None;
    std::string text;
  };
  struct Switch {
    bool held = false, down = false, up = false;
    bool changedThisFrame() const { return down || up; }
  };
  // Applies one queued entry; false when it would be a second change of its switch this frame.
  bool Apply(const Queued& q);
  static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }
  static bool ValidKey(Key key) { return key > Key::None && key < Key::Count; }

  std::deque<Queued> queue_;
  std::vector<InputSource*> sources_;
  Switch buttons_[kMouseButtons];
  Switch keys_[static_cast<int>(Key::Count)];
  Vec2 position_;
  Vec2 previousPosition_;
  std::string text_;
  Acceleration acceleration_;
  std::function<bool(Vec2)> overUi_;
};

// The current engine's input, for game code.
namespace Input {
// Button 0 is the primary pointer: the left mouse button or the first touch.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vec2 mousePosition();
// 1 while the primary pointer is down and on the frame it is lifted, else 0.
int touchCount();
// Touch 0 is the primary pointer; any other index gives a Canceled touch with fingerId -1.
Touch GetTouch(int index);
bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
bool anyKeyDown();
// Text typed this frame (UTF-8).
std::string inputString();
Acceleration acceleration();
// The interface layer installs the test of whether a screen point is over one of its elements.
void SetPointerOverUiQuery(std::function<bool(Vec2)> query);
bool IsPointerOverUi();
}  // namespace Input

}  // namespace engine
