#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels == 2 ? 2 : 1),
      sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate),
      data_(std::move(samples)) {
  // A trailing half frame of a stereo buffer is dropped; values outside [-1, 1] and NaNs are
  // clamped here once so that nothing downstream has to care.
  data_.resize(data_.size() - data_.size() % static_cast<size_t>(channels_));
  for (float& v : data_) v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
  frames_ = static_cast<int>(data_.size() / static_cast<size_t>(channels_));
}

ClipRef MakeMonoClip(std::string name, std::vector<float> samples, int sampleRate) {
  return std::make_shared<const AudioClip>(std::move(name), 1, sampleRate, std::move(samples));
}

}  // namespace engine
