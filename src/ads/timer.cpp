/*
 * Measures the gap between the stored time and now; the comparison is strict, so a gap equal to
 * delay is not yet ready.
 */
#include "ads/timer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/time/time.h"

Timer::Timer(float delay) : delay(delay) {}

void Timer::Update() { time = engine::Time::time(); }

bool Timer::IsReady() const {
  float since = engine::Time::time() - time;
  engine::Log::Info("Since LastAd: {}", since);
  return delay < std::fabs(since);
}
