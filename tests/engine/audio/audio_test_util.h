#pragma once
// Small helpers for the audio tests: tones as clips, and level measurements of rendered audio.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace audio_test {

inline engine::ClipRef Tone(float hz, float seconds, float amplitude = 0.5f, std::string name = "tone") {
  std::vector<float> s(static_cast<size_t>(seconds * 44100.0f));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = amplitude * std::sin(6.28318530718f * hz * static_cast<float>(i) / 44100.0f);
  return engine::MakeMonoClip(std::move(name), std::move(s));
}

inline engine::ClipRef Constant(float value, float seconds, std::string name = "dc") {
  return engine::MakeMonoClip(std::move(name), std::vector<float>(static_cast<size_t>(seconds * 44100.0f), value));
}

// Root mean square of interleaved samples, skipping the first `skip` values (filter settling).
inline float Rms(const std::vector<float>& s, size_t skip = 0) {
  double sum = 0.0;
  size_t n = 0;
  for (size_t i = skip; i < s.size(); ++i, ++n) sum += static_cast<double>(s[i]) * s[i];
  return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
}

}  // namespace audio_test
