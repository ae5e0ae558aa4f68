#pragma once
// The sound card behind the mixer: an SDL2 audio device (float32, stereo, 44.1 kHz) whose
// callback pulls mixed frames from the mixer on SDL's audio thread. SDL stays in the .cpp.
#include <cstdint>

namespace engine {

class AudioMixer;

class AudioOutputDevice {
 public:
  AudioOutputDevice() = default;
  ~AudioOutputDevice() { Close(); }
  AudioOutputDevice(const AudioOutputDevice&) = delete;
  AudioOutputDevice& operator=(const AudioOutputDevice&) = delete;

  // False, with a warning, when no device can be opened (no sound card, dummy driver).
  bool Open(AudioMixer* mixer);
  void Close();
  bool isOpen() const { return device_ != 0; }

 private:
  static void Callback(void* user, uint8_t* stream, int length);

  uint32_t device_ = 0;
  AudioMixer* mixer_ = nullptr;
  bool subsystemStarted_ = false;
};

}  // namespace engine
