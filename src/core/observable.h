#pragma once
// Observable::Subject: an observer list that holds each callback at most once and is raised from
// the last entry to the first. The ad back-end reports its notifications through these.
//
// Subject<> carries no arguments; Subject<T>, Subject<T1, T2> and Subject<T1, T2, T3> carry
// values. Callbacks are identified like engine events (receiver + method), so Unregister removes
// exactly the callback that was registered. A callback may register or unregister anything while
// a Rise walks the list: the walk covers the entries that stood when it began and skips those
// removed meanwhile, so nobody is skipped or called twice.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/object/object.h"

namespace Observable {

template <class... Args>
class Subject {
 public:
  using Callback = std::function<void(Args...)>;

  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  // receiver->method(args...). A receiver that is a scene object is dropped once it is destroyed.
  template <class T, class R, class... P>
  void Register(T* receiver, R (T::*method)(P...)) {
    Add(
        engine::CallbackKey::Of(receiver, method), [receiver, method](Args... a) { (receiver->*method)(a...); },
        LifeOf(receiver));
  }
  template <class T, class R, class... P>
  void Unregister(T* receiver, R (T::*method)(P...)) {
    Remove(engine::CallbackKey::Of(receiver, method));
  }
  void Register(void (*fn)(Args...)) { Add(engine::CallbackKey::Of(nullptr, fn), fn ? Callback(fn) : Callback(), {}); }
  void Unregister(void (*fn)(Args...)) { Remove(engine::CallbackKey::Of(nullptr, fn)); }
  // Any callable, identified by an explicit key.
  void Register(const engine::CallbackKey& key, Callback fn) { Add(key, std::move(fn), {}); }
  void Unregister(const engine::CallbackKey& key) { Remove(key); }

  void Rise(Args... args) {
    std::vector<Entry> snapshot = _observers;
    for (size_t i = snapshot.size(); i-- > 0;) {
      const Entry& e = snapshot[i];
      if (!IsRegistered(e.id)) continue;  // unregistered by an earlier callback of this walk
      if (!e.fn || (e.watchesLife && e.life.expired())) {
        RemoveId(e.id);
        continue;
      }
      e.fn(args...);
    }
  }

  int Count() const { return static_cast<int>(_observers.size()); }
  bool Contains(const engine::CallbackKey& key) const {
    for (const auto& e : _observers)
      if (e.key == key) return true;
    return false;
  }
  void Clear() { _observers.clear(); }

 private:
  struct Entry {
    uint64_t id;
    engine::CallbackKey key;
    Callback fn;
    std::weak_ptr<char> life;
    bool watchesLife;
  };

  template <class T>
  static std::weak_ptr<char> LifeOf(T* receiver) {
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      if (receiver) return receiver->LifeToken();
    }
    return {};
  }

  void Add(const engine::CallbackKey& key, Callback fn, std::weak_ptr<char> life) {
    if (Contains(key)) return;
    bool watches = !life.expired();
    _observers.push_back({nextId_++, key, std::move(fn), std::move(life), watches});
  }
  void Remove(const engine::CallbackKey& key) {
    for (size_t i = 0; i < _observers.size(); ++i) {
      if (_observers[i].key == key) {
        _observers.erase(_observers.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  bool IsRegistered(uint64_t id) const {
    for (const auto& e : _observers)
      if (e.id == id) return true;
    return false;
  }
  void RemoveId(uint64_t id) {
    std::erase_if(_observers, [id](const Entry& e) { return e.id == id; });
  }

  std::vector<Entry> _observers;
  uint64_t nextId_ = 1;
};

}  // namespace Observable
