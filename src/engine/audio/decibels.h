#pragma once
// Mixer levels are decibels: 0 dB is full level, -80 dB and below is silence.
#include <cmath>

namespace engine {

constexpr float kSilentDb = -80.0f;

inline float DbToGain(float db) {
  if (!(db > kSilentDb)) return 0.0f;  // NaN too
  return std::pow(10.0f, db / 20.0f);
}

inline float GainToDb(float gain) {
  if (!(gain > 0.0001f)) return kSilentDb;
  return 20.0f * std::log10(gain);
}

}  // namespace engine
