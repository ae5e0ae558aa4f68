#pragma once
// Event<Args...>: the one multicast callback list of the game.
//
// Rules: Subscribe appends; Unsubscribe removes one equal callback (same receiver and same
// method), the most recently added one when there are several; Raise calls the subscribers in
// subscription order, synchronously. The list a Raise walks is the one that stood when it
// began, so callbacks may subscribe or unsubscribe during a raise safely.
// A named event also writes each raise to the trace.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/trace_value.h"

namespace engine {

// Identity of a callback: the receiver object and the method on it.
struct CallbackKey {
  const void* receiver = nullptr;
  const std::type_info* methodType = nullptr;
  std::array<uint64_t, 2> method{};
  bool operator==(const CallbackKey& o) const {
    return receiver == o.receiver && method == o.method &&
           (methodType == o.methodType || (methodType && o.methodType && *methodType == *o.methodType));
  }

  template <class M>
  static CallbackKey Of(const void* receiver, M method) {
    static_assert(sizeof(M) <= sizeof(std::array<uint64_t, 2>));
    CallbackKey key;
    key.receiver = receiver;
    key.methodType = &typeid(M);
    std::memcpy(key.method.data(), &method, sizeof(M));
    return key;
  }
  // For a callback that is not a method (a lambda owned by a receiver): receiver + a slot number.
  static CallbackKey Slot(const void* receiver, uint64_t slot) {
    CallbackKey key;
    key.receiver = receiver;
    key.method = {slot, 0};
    return key;
  }
};

void TraceEventRaised(const char* name, std::vector<TraceValue> args);

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  Event() = default;
  explicit Event(const char* traceName) : traceName_(traceName) {
    static_assert((Traceable<Args> && ...), "a traced event needs ToTraceValue for each argument");
  }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // obj->method(args...)
  template <class T, class R, class... P>
  void Subscribe(T* receiver, R (T::*method)(P...)) {
    Add(CallbackKey::Of(receiver, method), [receiver, method](Args... a) { (receiver->*method)(a...); });
  }
  template <class T, class R, class... P>
  void Unsubscribe(T* receiver, R (T::*method)(P...)) {
    Remove(CallbackKey::Of(receiver, method));
  }
  // A free function.
  void Subscribe(void (*fn)(Args...)) { Add(CallbackKey::Of(nullptr, fn), fn); }
  void Unsubscribe(void (*fn)(Args...)) { Remove(CallbackKey::Of(nullptr, fn)); }
  // Any callable, identified by an explicit key.
  void Subscribe(const CallbackKey& key, Function fn) { Add(key, std::move(fn)); }
  void Unsubscribe(const CallbackKey& key) { Remove(key); }

  void Clear() { entries_.reset(); }
  int Count() const { return entries_ ? static_cast<int>(entries_->size()) : 0; }
  bool Contains(const CallbackKey& key) const {
    if (!entries_) return false;
    for (const auto& e : *entries_)
      if (e.key == key) return true;
    return false;
  }

  void Raise(Args... args) const {
    if constexpr ((Traceable<Args> && ...)) {
      if (traceName_) TraceEventRaised(traceName_, {ToTraceValue(args)...});
    }
    if (!entries_) return;
    std::shared_ptr<const List> snapshot = entries_;  // stays valid while callbacks edit the list
    for (const auto& e : *snapshot) e.fn(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  const char* traceName() const { return traceName_; }

 private:
  struct Entry {
    CallbackKey key;
    Function fn;
  };
  using List = std::vector<Entry>;

  void Add(const CallbackKey& key, Function fn) {
    auto next = entries_ ? std::make_shared<List>(*entries_) : std::make_shared<List>();
    next->push_back({key, std::move(fn)});
    entries_ = std::move(next);
  }
  void Remove(const CallbackKey& key) {
    if (!entries_) return;
    for (size_t i = entries_->size(); i-- > 0;) {
      if ((*entries_)[i].key == key) {
        auto next = std::make_shared<List>(*entries_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        entries_ = std::move(next);
        return;
      }
    }
  }

  std::shared_ptr<const List> entries_;
  const char* traceName_ = nullptr;
};

}  // namespace engine
