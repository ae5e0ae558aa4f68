/*
 * Runs one endless coroutine at a time, with running_ telling whether sequence_ holds an id that
 * may be stopped.
 */
#include "props/props_time_trigger.h"

void PropsTimeTrigger::Start() {
  if (startOnAwake) StartTriggering();
}

void PropsTimeTrigger::StartTriggering() {
  // Ending the old run first also makes the new one wait startDelay again.
  StopTriggering();
  running_ = true;
  sequence_ = StartCoroutine(Sequence());
}

void PropsTimeTrigger::StopTriggering() {
  if (running_) StopCoroutine(sequence_);
  running_ = false;
}

void PropsTimeTrigger::ResetTriggering() { StartTriggering(); }

engine::Coroutine PropsTimeTrigger::Sequence() {
  co_await engine::WaitForSeconds{startDelay};
  for (;;) {
    timeTriggerEvent.Raise();
    co_await engine::WaitForSeconds{intervalTime};
  }
}
