#pragma once
// SimpleTween: drives one float from `from` to `to` over `time` seconds along one of the game's
// easing curves, reporting every value to `update`. It owns no timer: each run is a timed step
// of the component passed in (the owner), so it ends when the owner is destroyed or disabled.
// Props use it to animate a single authored value (the mole's appearing and hiding).
//
// The value is not clamped, so elastic and back curves overshoot; the last value of a run is
// always exactly the end value.
#include "engine/core/event.h"
#include "engine/time/coroutine.h"
#include "engine/tween/easings.h"

namespace engine {
class Component;
}

class SimpleTween {
 public:
  float time = 0.0f;  // seconds of the animated phase
  float from = 0.0f;
  float to = 0.0f;
  float delay = 0.0f;  // seconds before a forward run animates
  engine::Easings::Functions easeFunction = engine::Easings::Functions::Linear;

  engine::Event<float> update;
  engine::Event<> completed;
  bool isBusy = false;

  SimpleTween() = default;
  // The running steps refer to this tween: it must outlive its runs (keep it in the owner).
  SimpleTween(const SimpleTween&) = delete;
  SimpleTween& operator=(const SimpleTween&) = delete;

  // Raises update(from), then runs forward (delay, then from → to) on the owner. A run of this
  // tween that is still going ends first.
  void Start(engine::Component* owner);
  // Raises update(to), then runs backwards without delay; the curve is mirrored in value.
  void StartReverse(engine::Component* owner);
  // Ends the current run where it is. isBusy stays as it was and nothing is raised.
  void Stop(engine::Component* owner);
  // Removes every update subscriber; completed subscribers stay.
  void ClearUpdateCallbacks() { update.Clear(); }

 private:
  engine::Coroutine ForwardRun(unsigned run);
  engine::Coroutine ReverseRun(unsigned run);
  void Begin(engine::Component* owner, engine::Coroutine steps);
  void Finish(unsigned run, float endValue);
  float ValueAt(float progress) const { return from + (to - from) * progress; }

  engine::CoroutineId currentRun_ = 0;
  unsigned runNumber_ = 0;  // tells a finishing run whether a newer one replaced it meanwhile
};
