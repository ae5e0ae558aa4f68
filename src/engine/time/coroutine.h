#pragma once
// Timed steps: C++20 coroutines run by the engine once per frame on the main loop.
//
//   engine::Coroutine Blink(Light* light) {
//     co_await engine::WaitForSeconds{0.75f};
//     light->Toggle();
//   }
//   StartCoroutine(Blink(light));
//
// A coroutine runs at once up to its first wait. Every wait lasts at least until the next
// frame. A coroutine may co_await another Coroutine and continues when that one ends.
// Write them as member or free functions: a capturing lambda dies before its coroutine does.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using CoroutineId = uint64_t;

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, While, Child };

  struct SuspendAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };
  struct ChildAwaiter {
    Handle child;
    promise_type* parent;
    bool await_ready() const noexcept { return !child || child.done(); }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    long long frame = 0;
    std::function<bool()> condition;
    Handle child;
    Handle parent;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    ~promise_type() {
      if (child) child.destroy();
    }

    SuspendAwaiter await_transform(WaitForSeconds w);
    SuspendAwaiter await_transform(WaitForSecondsRealtime w);
    SuspendAwaiter await_transform(NextFrame);
    SuspendAwaiter await_transform(WaitUntil w);
    SuspendAwaiter await_transform(WaitWhile w);
    ChildAwaiter await_transform(Coroutine&& child) { return {child.Release(), this}; }
  };

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Runs the chain as far as it can go now. Returns true when the whole coroutine has ended.
  static bool Advance(Handle root);

 private:
  Handle handle_;
};

}  // namespace engine
