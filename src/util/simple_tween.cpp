#include "util/simple_tween.h"

#include "engine/object/component.h"
#include "engine/time/time.h"

void SimpleTween::Start(engine::Component* owner) {
  update.Raise(from);
  Begin(owner, ForwardRun(runNumber_ + 1));
}

void SimpleTween::StartReverse(engine::Component* owner) {
  update.Raise(to);
  Begin(owner, ReverseRun(runNumber_ + 1));
}

void SimpleTween::Begin(engine::Component* owner, engine::Coroutine steps) {
  if (!owner) return;
  // A run still going would fight the new one over the value: the new one replaces it.
  if (currentRun_ != 0) owner->StopCoroutine(currentRun_);
  currentRun_ = 0;
  ++runNumber_;
  // The first step runs inside StartCoroutine; it may already finish the run (time 0).
  unsigned run = runNumber_;
  engine::CoroutineId id = owner->StartCoroutine(std::move(steps));
  if (runNumber_ == run && isBusy) currentRun_ = id;
}

void SimpleTween::Stop(engine::Component* owner) {
  if (currentRun_ != 0 && owner) owner->StopCoroutine(currentRun_);
}

void SimpleTween::Finish(unsigned run, float endValue) {
  update.Raise(endValue);
  completed.Raise();
  // A completed subscriber may have started a new run: that one keeps its state.
  if (runNumber_ != run) return;
  isBusy = false;
  currentRun_ = 0;
}

engine::Coroutine SimpleTween::ForwardRun(unsigned run) {
  isBusy = true;
  float t = 0.0f;
  while (t < delay) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
  }
  t = 0.0f;
  while (t < time) {
    update.Raise(ValueAt(engine::Easings::Interpolate(t / time, easeFunction)));
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
  }
  Finish(run, to);
}

engine::Coroutine SimpleTween::ReverseRun(unsigned run) {
  isBusy = true;
  float t = 0.0f;
  while (t < time) {
    update.Raise(ValueAt(1.0f - engine::Easings::Interpolate(t / time, easeFunction)));
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
  }
  Finish(run, from);
}
