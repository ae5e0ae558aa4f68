#pragma once
// Runs the timed steps (coroutines) and the named calls (Invoke) of every component.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/time/coroutine.h"

namespace engine {

class Component;

class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  CoroutineId Start(Component* owner, Coroutine routine);
  void Stop(CoroutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(CoroutineId id) const;
  int RunningCount() const;

  void Invoke(Component* owner, const std::string& name, float delay, float repeatRate, std::function<void()> call);
  void CancelInvoke(const Component* owner, const std::string& name);  // empty name: all of owner's
  bool IsInvoking(const Component* owner, const std::string& name) const;

  // One frame's timed-step phase: due calls first, then every coroutine whose wait is over.
  void RunFrame();
  void Clear();

 private:
  struct Routine {
    CoroutineId id;
    Ref<Component> owner;
    const Component* ownerKey;
    Coroutine::Handle handle;
    bool ended = false;
  };
  struct Call {
    uint64_t order;
    Ref<Component> owner;
    const Component* ownerKey;
    std::string name;
    double due;
    float repeatRate;  // < 0: once
    std::function<void()> call;
    bool ended = false;
  };
  void Compact();
  static bool OwnerCanRun(const Routine& r);

  std::vector<std::unique_ptr<Routine>> routines_;
  std::vector<std::unique_ptr<Call>> calls_;
  CoroutineId nextId_ = 1;
  uint64_t nextCallOrder_ = 1;
  int depth_ = 0;  // > 0 while a coroutine runs: ended ones are freed afterwards
};

}  // namespace engine
