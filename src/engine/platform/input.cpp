/*
 * Feeders append to one queue, and BeginFrame plays it in order into the state that game code
 * reads until the next frame. The queue stops at the first entry that would change a button or key
 * twice in one frame, and everything behind it waits. The Input functions at the end forward to
 * the current engine's InputSystem.
 */
#include "engine/platform/input.h"

#include <algorithm>

#include "engine/object/engine.h"

namespace engine {

// Only a move at the very end of the queue is overwritten. Move, press, move stays three entries,
// so the press keeps its place between the two positions.
void InputSystem::QueuePointerMove(Vec2 screen) {
  // Moves in a row keep only the last: the queue stays small while frames are not running.
  if (!queue_.empty() && queue_.back().type == Type::Move) {
    queue_.back().position = screen;
    return;
  }
  queue_.push_back({Type::Move, screen, 0, Key::None, {}});
}
// Bad indices are dropped here because Apply and QueueReleaseAll index the switch arrays without a
// check; the key functions do the same.
void InputSystem::QueueButtonDown(int button, Vec2 screen) {
  if (ValidButton(button)) queue_.push_back({Type::ButtonDown, screen, button, Key::None, {}});
}
void InputSystem::QueueButtonUp(int button, Vec2 screen) {
  if (ValidButton(button)) queue_.push_back({Type::ButtonUp, screen, button, Key::None, {}});
}
void InputSystem::QueueKeyDown(Key key) {
  if (ValidKey(key)) queue_.push_back({Type::KeyDown, {}, 0, key, {}});
}
void InputSystem::QueueKeyUp(Key key) {
  if (ValidKey(key)) queue_.push_back({Type::KeyUp, {}, 0, key, {}});
}
void InputSystem::QueueText(std::string_view utf8) {
  if (!utf8.empty()) queue_.push_back({Type::Text, {}, 0, Key::None, std::string(utf8)});
}

void InputSystem::QueueReleaseAll() {
  // Decided from the state the queue will leave, so a press still queued is lifted too.
  bool held[kMouseButtons];
  // Starts from the present switches and replays the queue over them. If button 0 is up but a
  // press is queued, held[0] ends true and a release is added: the press shows next frame, the
  // release the frame after.
  for (int b = 0; b < kMouseButtons; ++b) held[b] = buttons_[b].held;
  std::vector<bool> keyHeld(static_cast<size_t>(Key::Count));
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) keyHeld[k] = keys_[k].held;
  // Ends as the last queued pointer position, so the releases don't pull the pointer back to where
  // it was before the queue.
  Vec2 at = position_;
  for (const Queued& q : queue_) {
    if (q.type == Type::Move || q.type == Type::ButtonDown || q.type == Type::ButtonUp) at = q.position;
    if (q.type == Type::ButtonDown || q.type == Type::ButtonUp) held[q.button] = q.type == Type::ButtonDown;
    if (q.type == Type::KeyDown || q.type == Type::KeyUp) keyHeld[static_cast<int>(q.key)] = q.type == Type::KeyDown;
  }
  for (int b = 0; b < kMouseButtons; ++b)
    if (held[b]) QueueButtonUp(b, at);
  for (int k = 0; k < static_cast<int>(Key::Count); ++k)
    if (keyHeld[k]) QueueKeyUp(static_cast<Key>(k));
}

void InputSystem::AddSource(InputSource* source) {
  // A source added twice would feed its input twice per frame, so duplicates are ignored, as is
  // null.
  if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}
void InputSystem::RemoveSource(InputSource* source) { std::erase(sources_, source); }

bool InputSystem::Apply(const Queued& q) {
  switch (q.type) {
    case Type::Move:
      position_ = q.position;
      return true;
    case Type::ButtonDown:
    case Type::ButtonUp: {
      Switch& s = buttons_[q.button];
      bool press = q.type == Type::ButtonDown;
      // The position is still taken, but neither `down` nor `up` is raised, so a repeated press
      // isn't seen as a new click.
      if (s.held == press) {  // nothing changes: a press while held, a release while up
        position_ = q.position;
        return true;
      }
      // Leaves before the position is touched: the pointer must not reach the release point a
      // frame ahead of the release.
      if (s.changedThisFrame()) return false;
      position_ = q.position;
      s.held = press;
      (press ? s.down : s.up) = true;
      return true;
    }
    case Type::KeyDown:
    case Type::KeyUp: {
      Switch& s = keys_[static_cast<int>(q.key)];
      bool press = q.type == Type::KeyDown;
      if (s.held == press) return true;  // key repeat, or a release of a key never pressed
      if (s.changedThisFrame()) return false;
      s.held = press;
      (press ? s.down : s.up) = true;
      return true;
    }
    case Type::Text:
      text_ += q.text;
      return true;
  }
  return true;
}

void InputSystem::BeginFrame() {
  // The edge flags last one frame and must be cleared before the queue is applied, since
  // changedThisFrame reads them; `held` carries over.
  for (Switch& s : buttons_) s.down = s.up = false;
  for (Switch& s : keys_) s.down = s.up = false;
  text_.clear();
  // Taken before any entry is applied, so a touch's delta covers the whole frame's movement.
  previousPosition_ = position_;

  // A source may remove itself while feeding: walk a copy.
  std::vector<InputSource*> sources = sources_;
  // Sources feed before the queue is drained, so their input can take effect this same frame,
  // behind entries already waiting.
  for (InputSource* source : sources) source->Feed(*this);

  while (!queue_.empty()) {
    // Press, release, press of button 0 queued together take three frames: down, up, down. Text or
    // moves queued after the release wait with it.
    if (!Apply(queue_.front())) break;  // the rest waits for the next frame, in order
    queue_.pop_front();
  }
}

bool InputSystem::GetMouseButton(int button) const { return ValidButton(button) && buttons_[button].held; }
bool InputSystem::GetMouseButtonDown(int button) const { return ValidButton(button) && buttons_[button].down; }
bool InputSystem::GetMouseButtonUp(int button) const { return ValidButton(button) && buttons_[button].up; }

// The frame of the release still counts as a touch; otherwise GetTouch could never report Ended.
int InputSystem::touchCount() const { return (buttons_[0].held || buttons_[0].up) ? 1 : 0; }

Touch InputSystem::GetTouch(int index) const {
  Touch t;
  if (index != 0 || touchCount() == 0) return t;
  const Switch& s = buttons_[0];
  t.fingerId = 0;
  t.position = position_;
  // The jump to the point of a new press is not a drag, so a beginning touch has no delta. Later,
  // going from (10, 10) to (13, 14) gives (3, 4) and Moved.
  t.deltaPosition = s.down ? Vec2{} : position_ - previousPosition_;
  // `down` and `up` are never both set, because Apply refuses a second change in a frame.
  if (s.down)
    t.phase = TouchPhase::Began;
  else if (s.up)
    t.phase = TouchPhase::Ended;
  else
    t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
  return t;
}

bool InputSystem::GetKey(Key key) const { return ValidKey(key) && keys_[static_cast<int>(key)].held; }
bool InputSystem::GetKeyDown(Key key) const { return ValidKey(key) && keys_[static_cast<int>(key)].down; }
bool InputSystem::GetKeyUp(Key key) const { return ValidKey(key) && keys_[static_cast<int>(key)].up; }
// Mouse buttons count as well as keys, so a tap also answers true.
bool InputSystem::anyKeyDown() const {
  for (const Switch& s : keys_)
    if (s.down) return true;
  for (const Switch& s : buttons_)
    if (s.down) return true;
  return false;
}

namespace Input {
namespace {
// Null only when no engine runs; readers then see no input at all.
InputSystem* Current() {
  // Looked up on each call rather than kept, so readers follow whichever engine is current.
  Engine* e = Engine::CurrentOrNull();
  return e ? &e->GetSystem<InputSystem>() : nullptr;
}
}  // namespace

bool GetMouseButton(int button) { return Current() && Current()->GetMouseButton(button); }
bool GetMouseButtonDown(int button) { return Current() && Current()->GetMouseButtonDown(button); }
bool GetMouseButtonUp(int button) { return Current() && Current()->GetMouseButtonUp(button); }
Vec2 mousePosition() { return Current() ? Current()->mousePosition() : Vec2{}; }
int touchCount() { return Current() ? Current()->touchCount() : 0; }
Touch GetTouch(int index) { return Current() ? Current()->GetTouch(index) : Touch{}; }
bool GetKey(Key key) { return Current() && Current()->GetKey(key); }
bool GetKeyDown(Key key) { return Current() && Current()->GetKeyDown(key); }
bool GetKeyUp(Key key) { return Current() && Current()->GetKeyUp(key); }
bool anyKeyDown() { return Current() && Current()->anyKeyDown(); }
std::string inputString() { return Current() ? Current()->inputString() : std::string(); }
Acceleration acceleration() { return Current() ? Current()->acceleration() : Acceleration{}; }
void SetPointerOverUiQuery(std::function<bool(Vec2)> query) {
  // Without a running engine the query is dropped, so it has to be installed after the engine
  // exists.
  if (InputSystem* s = Current()) s->SetPointerOverUiQuery(std::move(query));
}
bool IsPointerOverUi() { return Current() && Current()->IsPointerOverUi(); }
}  // namespace Input

}  // namespace engine
