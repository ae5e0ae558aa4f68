/*
 * Links the mixer to an SDL playback device. Open starts SDL's audio subsystem, asks for the
 * mixer's own rate and channel count and unpauses the device; from then on SDL's audio thread
 * calls Callback, which has the mixer render straight into SDL's buffer. Close undoes whatever
 * part of this was done, so it also serves a half-finished Open and repeated calls.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace engine {

bool AudioOutputDevice::Open(AudioMixer* mixer) {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("Audio: no sound device ({}); playing silently", SDL_GetError());
    return false;
  }
  subsystemStarted_ = true;
  mixer_ = mixer;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = AudioMixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::kChannels;
  want.samples = 512;  // ~12 ms: short enough for a katana hit to feel immediate
  want.callback = [](void* user, Uint8* stream, int length) { Callback(user, stream, length); };
  want.userdata = this;
  SDL_AudioSpec have;
  // No changes allowed: SDL converts if the card wants another format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Log::Warning("Audio: couldn't open the sound device ({}); playing silently", SDL_GetError());
    Close();
    return false;
  }
  Log::Info("Audio: output device open at {} Hz", have.freq);
  // SDL opens devices paused, so the first callback comes only after this, with mixer_ already
  // set.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutputDevice::Close() {
  if (device_) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    device_ = 0;
  }
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
  mixer_ = nullptr;
}

void AudioOutputDevice::Callback(void* user, uint8_t* stream, int length) {
  auto* self = static_cast<AudioOutputDevice*>(user);
  // length is in bytes: a block of 512 stereo float frames is 4096 bytes, and 4096 / 8 gives 512
  // back.
  int frames = length / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
  if (!self->mixer_) {
    std::memset(stream, 0, static_cast<size_t>(length));
    return;
  }
  self->mixer_->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
