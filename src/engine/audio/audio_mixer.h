#pragma once
// The audio mixer: a fixed tree of groups (Master ← Music, Master ← Effects ← GREffects), their
// levels as exposed float parameters in decibels, a low-pass filter on the music group,
// snapshots (named parameter sets reached over a transition time), and the voices that sources
// play. It is an Engine system.
//
// Exposed parameters: "MasterVolume", "MusicVolume", "EffectsVolume", "GREffectsVolume" (dB,
// 0 full, -80 silent) and "MusicLowPassCutoff" (Hz; 22000 is open, the filter is bypassed).
//
// Output: when the engine is not headless the mixer opens the sound device on its first frame
// and a device thread pulls mixed audio through Render. With no device (headless runs, tests,
// no sound card) nothing is heard, voices still advance with real frame time so that "is it
// still playing" answers the same, and tests can pull N frames with Render.
// Everything the device thread reads is guarded by one mutex.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/biquad.h"
#include "engine/object/system.h"

namespace engine {

class AudioOutputDevice;

enum class AudioGroup : uint8_t { Master, Music, Effects, GREffects };
constexpr int kAudioGroupCount = 4;
const char* AudioGroupName(AudioGroup group);
// "Master", "Music", "Effects", "GREffects"; false for any other name.
bool ParseAudioGroup(std::string_view name, AudioGroup& out);

struct AudioSnapshot {
  std::string name;
  std::map<std::string, float> values;  // exposed parameter → value
};

using VoiceId = uint32_t;

struct VoiceSettings {
  float volume = 1.0f;  // the source's volume
  float scale = 1.0f;   // a one-shot's volume scale
  float pitch = 1.0f;
  bool loop = false;
  AudioGroup group = AudioGroup::Effects;
};

class AudioMixer : public System {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  static constexpr float kOpenCutoffHz = 22000.0f;

  AudioMixer();
  ~AudioMixer() override;

  // The running engine's mixer (made on first use), or null with no engine.
  static AudioMixer* Find();

  // Exposed parameters. Unknown names are logged and refused. Setting a value takes it out of a
  // running snapshot transition.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  std::vector<std::string> ExposedParameters() const;

  // Effective level of a group in dB (its own parameter; parents are applied when mixing).
  float GroupVolumeDb(AudioGroup group) const;
  // Linear gain a voice in this group reaches the output with (the product down from Master).
  float GroupGain(AudioGroup group) const;
  float musicCutoffHz() const;
  bool musicLowPassActive() const { return musicCutoffHz() < kBypassCutoffHz; }

  // Snapshots. Adding one with an existing name replaces it.
  void AddSnapshot(AudioSnapshot snapshot);
  bool HasSnapshot(std::string_view name) const;
  // Moves every parameter of the snapshot from its present value to the snapshot's over
  // `seconds` of real time (0: at once). Unknown snapshot: logged, false.
  bool TransitionTo(std::string_view snapshot, float seconds);
  const std::string& currentSnapshot() const { return currentSnapshot_; }
  bool inTransition() const { return !transition_.empty(); }
  // Advances a running transition (called each frame with the real frame time).
  void UpdateTransition(float seconds);

  // Voices: what sources play. An owner id groups a source's voices.
  uint32_t NewOwnerId() { return nextOwner_++; }
  VoiceId Play(uint32_t owner, ClipRef clip, const VoiceSettings& settings, float startSeconds = 0.0f);
  void Stop(VoiceId voice);
  void StopOwner(uint32_t owner);
  void SetPaused(VoiceId voice, bool paused);
  // Volume, pitch and group of every voice of an owner; loop of one voice.
  void UpdateOwner(uint32_t owner, float volume, float pitch, AudioGroup group);
  void SetLoop(VoiceId voice, bool loop);
  bool IsActive(VoiceId voice) const;  // started and not yet ended (paused counts)
  bool IsPaused(VoiceId voice) const;
  float Position(VoiceId voice) const;  // seconds into its clip; 0 when ended
  void SetPosition(VoiceId voice, float seconds);
  int ActiveVoiceCount() const;

  // Mixes `frames` stereo frames into `out` (interleaved, 2 × frames floats), advancing voices.
  void Render(float* out, int frames);
  // Advances voices by real time without producing sound (no device).
  void Advance(double seconds);

  // While paused (the application went to the background) the output is silent and voices hold
  // their place.
  void SetOutputPaused(bool paused);
  bool outputPaused() const;

  bool hasDevice() const { return device_ != nullptr; }
  // Opens the default output device; false (logged) when there is none.
  bool OpenDevice();
  void CloseDevice();

  // System hooks: opens the device on the first frame when not headless; advances silent voices
  // and snapshot transitions by the frame's real time.
  void BeginFrame() override;

 private:
  static constexpr float kBypassCutoffHz = 20000.0f;

  struct Voice {
    VoiceId id = 0;
    uint32_t owner = 0;
    ClipRef clip;
    double position = 0.0;  // frames into the clip
    VoiceSettings settings;
    bool paused = false;
  };
  enum class ParamKind { Volume, Cutoff };
  struct Param {
    std::string name;
    ParamKind kind;
    AudioGroup group;
    float value;
    float min, max;
  };
  struct Ramp {
    int param;
    float from, to;
  };

  int ParamIndex(std::string_view name) const;
  void SetParamLocked(int index, float value);
  Voice* FindVoice(VoiceId id);
  const Voice* FindVoice(VoiceId id) const;
  float GroupGainLocked(AudioGroup group) const;
  void RenderLocked(float* out, int frames);
  void AdvanceLocked(double seconds);
  static bool AdvanceVoice(Voice& v, double frames);  // false once it ended

  mutable std::mutex mutex_;
  std::vector<Param> params_;
  std::vector<Voice> voices_;
  VoiceId nextVoice_ = 1;
  uint32_t nextOwner_ = 1;

  std::map<std::string, AudioSnapshot, std::less<>> snapshots_;
  std::string currentSnapshot_;
  std::vector<Ramp> transition_;
  float transitionLength_ = 0.0f;
  float transitionElapsed_ = 0.0f;

  // Mixing state (device thread, under the mutex).
  std::vector<float> bus_[kAudioGroupCount];
  std::vector<float> scratch_;
  float appliedGain_[kAudioGroupCount] = {0, 0, 0, 0};
  bool gainsPrimed_ = false;
  Biquad musicFilter_[kChannels];
  float filterCutoff_ = -1.0f;

  bool outputPaused_ = false;
  std::unique_ptr<AudioOutputDevice> device_;
  bool deviceTried_ = false;
};

}  // namespace engine
