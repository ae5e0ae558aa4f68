/*
 * Runs components' coroutines and delayed calls, frame by frame. Start advances a coroutine at
 * once up to its first wait; RunFrame then fires the due calls and advances each coroutine whose
 * owner can still run. Stop and CancelInvoke only mark entries as ended, and Compact frees them.
 * While depth_ is above zero, Start and Stop leave Compact alone, because a coroutine's frame must
 * not be destroyed while it is executing.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/object/component.h"
#include "engine/time/time.h"

namespace engine {

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  routines_.clear();
  calls_.clear();
}

bool Scheduler::OwnerCanRun(const Routine& r) {
  Component* owner = r.owner.get();
  return owner && !owner->IsBeingDestroyed() && owner->isActiveAndEnabled();
}

CoroutineId Scheduler::Start(Component* owner, Coroutine routine) {
  Coroutine::Handle h = routine.Release();
  // Ids count up from 1, so 0 can stand for "nothing started".
  if (!h) return 0;
  auto r = std::make_unique<Routine>(Routine{nextId_++, Ref<Component>(owner), owner, h});
  // The step below may start more coroutines and grow routines_; the Routine itself stays put on
  // the heap, so this pointer survives.
  Routine* raw = r.get();
  routines_.push_back(std::move(r));
  ++depth_;
  raw->ended = Coroutine::Advance(h);
  --depth_;
  // Read before Compact, which frees the routine if it already ended in its first step.
  CoroutineId id = raw->id;
  if (depth_ == 0) Compact();
  return id;
}

void Scheduler::Stop(CoroutineId id) {
  for (auto& r : routines_)
    if (r->id == id) r->ended = true;
  if (depth_ == 0) Compact();
}

void Scheduler::StopAll(const Component* owner) {
  // The key is only compared, not dereferenced.
  for (auto& r : routines_)
    if (r->ownerKey == owner) r->ended = true;
  if (depth_ == 0) Compact();
}

bool Scheduler::IsRunning(CoroutineId id) const {
  for (const auto& r : routines_)
    if (r->id == id) return !r->ended;
  return false;
}

int Scheduler::RunningCount() const {
  int n = 0;
  for (const auto& r : routines_) n += r->ended ? 0 : 1;
  return n;
}

void Scheduler::Invoke(Component* owner, const std::string& name, float delay, float repeatRate,
                       std::function<void()> call) {
  // A negative delay counts as zero. With game time 10 and a delay of 2, the call is due at 12.
  calls_.push_back(std::make_unique<Call>(Call{nextCallOrder_++, Ref<Component>(owner), owner, name,
                                               Time::timeAsDouble() + std::max(0.0f, delay), repeatRate,
                                               std::move(call)}));
}

void Scheduler::CancelInvoke(const Component* owner, const std::string& name) {
  for (auto& c : calls_)
    if (c->ownerKey == owner && (name.empty() || c->name == name)) c->ended = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
  for (const auto& c : calls_)
    if (!c->ended && c->ownerKey == owner && (name.empty() || c->name == name)) return true;
  return false;
}

void Scheduler::RunFrame() {
  double now = Time::timeAsDouble();
  ++depth_;
  // Due calls, earliest first; calls added meanwhile wait for the next frame.
  std::vector<Call*> due;
  for (auto& c : calls_)
    if (!c->ended && c->due <= now + 1e-6) due.push_back(c.get());
  // The order number settles equal due times, as std::sort doesn't keep equal elements in place.
  std::sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
    return a->due != b->due ? a->due < b->due : a->order < b->order;
  });
  for (Call* c : due) {
    // An earlier call in this pass may have cancelled this one.
    if (c->ended) continue;
    if (!c->owner || c->owner->IsBeingDestroyed()) {
      c->ended = true;
      continue;
    }
    // Rescheduled from the due time, not from now, so lateness doesn't add up: due at 1.0 with a
    // rate of 0.5 and run at 1.1, it is next due at 1.5. This comes before the call so that the
    // callback can still cancel the repeats.
    if (c->repeatRate > 0.0f) {
      c->due += c->repeatRate;
    } else {
      c->ended = true;
    }
    if (c->call) c->call();
  }

  // Coroutines started during this loop land beyond count and are first advanced here next frame.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    Routine* r = routines_[i].get();
    if (r->ended) continue;
    // A disabled owner ends its coroutines for good rather than pausing them, while the calls
    // above need only an owner that isn't being destroyed.
    if (!OwnerCanRun(*r)) {
      r->ended = true;
      continue;
    }
    if (Coroutine::Advance(r->handle)) r->ended = true;
  }
  --depth_;
  Compact();
}

void Scheduler::Compact() {
  for (auto& r : routines_)
    if (r->ended && r->handle) {
      r->handle.destroy();
      r->handle = {};
    }
  std::erase_if(routines_, [](const auto& r) { return r->ended; });
  std::erase_if(calls_, [](const auto& c) { return c->ended; });
}

}  // namespace engine
