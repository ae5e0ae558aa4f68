#pragma once
// A sound held in memory: interleaved float PCM in [-1, 1], mono or stereo.
// Clips never change once made, so the mixer's thread can read them while the game holds them.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 44100;

  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return sampleRate_; }
  // Sample frames (one value per channel each).
  int samples() const { return frames_; }
  float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
  const std::vector<float>& data() const { return data_; }
  // The value of one channel at a frame; the mono channel answers for both sides.
  float Sample(int frame, int channel) const {
    return data_[static_cast<size_t>(frame) * static_cast<size_t>(channels_) +
                 static_cast<size_t>(channels_ == 1 ? 0 : channel)];
  }

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  int frames_;
  std::vector<float> data_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

// A mono clip from samples (the synthesiser's output).
ClipRef MakeMonoClip(std::string name, std::vector<float> samples, int sampleRate = AudioClip::kDefaultSampleRate);

}  // namespace engine
