#pragma once
// PropsTimeTrigger: a timer that fires timeTriggerEvent startDelay after it starts, then every
// intervalTime, until it is stopped or its object goes. A reset starts the count again.
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/time/coroutine.h"

class PropsTimeTrigger : public engine::Component {
 public:
  engine::Event<> timeTriggerEvent;
  bool startOnAwake = true;
  float startDelay = 0.0f;
  float intervalTime = 1.0f;

  void Start() override;
  // Starting while a sequence runs leaves only the new one running: two timers on one prop
  // would fire twice as often with nothing to stop the older one.
  void StartTriggering();
  void StopTriggering();
  void ResetTriggering();
  bool running() const { return running_; }

 private:
  engine::Coroutine Sequence();

  engine::CoroutineId sequence_ = 0;
  bool running_ = false;
};
