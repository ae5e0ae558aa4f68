/*
 * Suspends coroutines on a wait recorded in their promise and resumes them once it is over. A
 * timed co_await stores its kind, the current frame and a deadline or condition. Advance then
 * walks from the root to the innermost child, tests that child's wait and resumes it, until
 * something still has to wait or the root ends.
 */
#include "engine/time/coroutine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {

// The error is logged and goes no further: the coroutine then counts as ended, so a parent
// awaiting it carries on.
void Coroutine::promise_type::unhandled_exception() noexcept {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("A timed step stopped on an error: {}", e.what());
  } catch (...) {
    Log::Error("A timed step stopped on an unknown error");
  }
}

namespace {
Coroutine::SuspendAwaiter Wait(Coroutine::promise_type& p, Coroutine::WaitKind kind) {
  p.wait = kind;
  p.frame = Time::frameCount();
  return {};
}
}  // namespace

Coroutine::SuspendAwaiter Coroutine::promise_type::await_transform(WaitForSeconds w) {
  until = Time::timeAsDouble() + w.seconds;
  return Wait(*this, WaitKind::GameTime);
}
Coroutine::SuspendAwaiter Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
  until = Time::unscaledTimeAsDouble() + w.seconds;
  return Wait(*this, WaitKind::RealTime);
}
Coroutine::SuspendAwaiter Coroutine::promise_type::await_transform(NextFrame) {
  return Wait(*this, WaitKind::NextFrame);
}
Coroutine::SuspendAwaiter Coroutine::promise_type::await_transform(WaitUntil w) {
  condition = std::move(w.condition);
  return Wait(*this, WaitKind::Until);
}
Coroutine::SuspendAwaiter Coroutine::promise_type::await_transform(WaitWhile w) {
  condition = std::move(w.condition);
  return Wait(*this, WaitKind::While);
}

// Only links the two. The child is still suspended at its start, and the next pass of Advance's
// loop finds it as the innermost handle and resumes it.
void Coroutine::ChildAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
  parent->child = child;
  parent->wait = WaitKind::Child;
  child.promise().parent = Handle::from_promise(*parent);
}

namespace {
bool Ready(const Coroutine::promise_type& p) {
  using K = Coroutine::WaitKind;
  if (p.wait == K::None) return true;
  if (p.wait == K::Child) return false;
  if (Time::frameCount() <= p.frame) return false;  // every wait lasts at least one frame
  switch (p.wait) {
    case K::NextFrame: return true;
    // The small tolerance keeps rounding in the summed clock from costing an extra frame.
    case K::GameTime: return Time::timeAsDouble() + 1e-6 >= p.until;
    case K::RealTime: return Time::unscaledTimeAsDouble() + 1e-6 >= p.until;
    case K::Until: return p.condition && p.condition();
    case K::While: return !p.condition || !p.condition();
    default: return true;
  }
}
}  // namespace

bool Coroutine::Advance(Handle root) {
  if (!root) return true;
  for (;;) {
    Handle h = root;
    while (h.promise().child) h = h.promise().child;
    auto& p = h.promise();
    if (h.done()) {
      if (h == root) return true;
      Handle parent = p.parent;
      // Unlink before destroying: the parent's promise destroys whatever child it still holds,
      // which would free this frame twice.
      parent.promise().child = {};
      parent.promise().wait = WaitKind::None;
      h.destroy();
      continue;  // the parent goes on in the same frame
    }
    if (!Ready(p)) return false;
    // Cleared before resuming, because the resumed body records its next wait in these same
    // fields.
    p.wait = WaitKind::None;
    p.condition = nullptr;
    h.resume();
  }
}

}  // namespace engine
