#pragma once
// A once-per-interval gate: the first request in each stretch of `delay` seconds passes.
#include <cmath>

class Delay {
 public:
  explicit Delay(float delaySeconds = 0.0f) : delay(delaySeconds) {}

  float delay = 0.0f;
  float lastRequest = 0.0f;

  // True (and the request remembered) when more than `delay` has passed since the last one
  // that passed. Starts at 0, so nothing passes in the first `delay` seconds.
  bool CanBeUse(float time) {
    if (std::fabs(time - lastRequest) > delay) {
      lastRequest = time;
      return true;
    }
    return false;
  }
};
