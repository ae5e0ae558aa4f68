/*
 * Mixes playing clips into blocks of interleaved samples, shaped by named volume and cutoff
 * parameters. Play adds a voice; Render resamples voices into their groups' buses, filters the
 * music, folds child buses into their parents and drops voices that ran out. Snapshots ramp
 * parameters through UpdateTransition, which BeginFrame drives. One mutex guards voices,
 * parameters and ramps, because Render runs on the device's thread; helpers ending in Locked
 * expect the caller to hold it. Without a device, BeginFrame moves the voices on by the frame
 * time, so sounds still end.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/decibels.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"

namespace engine {
namespace {

// Indexed by the enum's value, like kGroupNames, so both must keep the enum's order. Master is
// listed as its own parent; walks up the tree have to stop there.
constexpr AudioGroup kParent[kAudioGroupCount] = {AudioGroup::Master, AudioGroup::Master, AudioGroup::Master,
                                                  AudioGroup::Effects};
constexpr const char* kGroupNames[kAudioGroupCount] = {"Master", "Music", "Effects", "GREffects"};

int Index(AudioGroup g) { return static_cast<int>(g); }

}  // namespace

const char* AudioGroupName(AudioGroup group) { return kGroupNames[Index(group)]; }

bool ParseAudioGroup(std::string_view name, AudioGroup& out) {
  for (int i = 0; i < kAudioGroupCount; ++i) {
    if (name == kGroupNames[i]) {
      out = static_cast<AudioGroup>(i);
      return true;
    }
  }
  return false;
}

AudioMixer::AudioMixer() {
  // The last three numbers are start value, minimum and maximum. Ramps refer to entries by index,
  // so the order must not change while one runs, and the code that reads MusicLowPassCutoff by
  // name relies on that entry being present.
  params_ = {
      {"MasterVolume", ParamKind::Volume, AudioGroup::Master, 0.0f, kSilentDb, 20.0f},
      {"MusicVolume", ParamKind::Volume, AudioGroup::Music, 0.0f, kSilentDb, 20.0f},
      {"EffectsVolume", ParamKind::Volume, AudioGroup::Effects, 0.0f, kSilentDb, 20.0f},
      {"GREffectsVolume", ParamKind::Volume, AudioGroup::GREffects, 0.0f, kSilentDb, 20.0f},
      {"MusicLowPassCutoff", ParamKind::Cutoff, AudioGroup::Music, kOpenCutoffHz, 10.0f, kOpenCutoffHz},
  };
}

AudioMixer::~AudioMixer() {
  // The device thread must stop before the state it reads goes away.
  CloseDevice();
}

AudioMixer* AudioMixer::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? &e->GetSystem<AudioMixer>() : nullptr;
}

int AudioMixer::ParamIndex(std::string_view name) const {
  for (size_t i = 0; i < params_.size(); ++i)
    if (params_[i].name == name) return static_cast<int>(i);
  return -1;
}

// The index must be a valid one from ParamIndex. Infinite values end up at the edge of the
// parameter's range.
void AudioMixer::SetParamLocked(int index, float value) {
  Param& p = params_[static_cast<size_t>(index)];
  if (std::isnan(value)) return;  // keep the last good value
  p.value = std::clamp(value, p.min, p.max);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  std::lock_guard lock(mutex_);
  int i = ParamIndex(name);
  if (i < 0) {
    Log::Warning("AudioMixer: no exposed parameter named '{}'", name);
    return false;
  }
  SetParamLocked(i, value);
  // A direct set wins over a running snapshot: with its ramp left in place, the next
  // UpdateTransition would overwrite the value. Ramps of other parameters go on.
  std::erase_if(transition_, [i](const Ramp& r) { return r.param == i; });
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  std::lock_guard lock(mutex_);
  int i = ParamIndex(name);
  if (i < 0) return false;
  value = params_[static_cast<size_t>(i)].value;
  return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
  std::vector<std::string> out;
  for (const auto& p : params_) out.push_back(p.name);
  return out;
}

float AudioMixer::GroupVolumeDb(AudioGroup group) const {
  std::lock_guard lock(mutex_);
  for (const auto& p : params_)
    if (p.kind == ParamKind::Volume && p.group == group) return p.value;
  return 0.0f;
}

float AudioMixer::GroupGainLocked(AudioGroup group) const {
  float gain = 1.0f;
  for (const auto& p : params_)
    if (p.kind == ParamKind::Volume && p.group == group) gain = DbToGain(p.value);
  return gain;
}

float AudioMixer::GroupGain(AudioGroup group) const {
  std::lock_guard lock(mutex_);
  float gain = GroupGainLocked(group);
  // GREffects multiplies its own gain by that of Effects and then of Master, the same product a
  // sample meets on its way through RenderLocked.
  while (group != AudioGroup::Master) {
    group = kParent[Index(group)];
    gain *= GroupGainLocked(group);
  }
  return gain;
}

float AudioMixer::musicCutoffHz() const {
  std::lock_guard lock(mutex_);
  return params_[static_cast<size_t>(ParamIndex("MusicLowPassCutoff"))].value;
}

// --- snapshots ---

void AudioMixer::AddSnapshot(AudioSnapshot snapshot) {
  std::lock_guard lock(mutex_);
  std::string name = snapshot.name;
  snapshots_[name] = std::move(snapshot);
}

bool AudioMixer::HasSnapshot(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return snapshots_.find(name) != snapshots_.end();
}

// Ramps start from the present values, so a transition that interrupts another carries on without
// a jump. Parameters the snapshot doesn't name stay where they are.
bool AudioMixer::TransitionTo(std::string_view name, float seconds) {
  std::lock_guard lock(mutex_);
  auto it = snapshots_.find(name);
  if (it == snapshots_.end()) {
    Log::Warning("AudioMixer: no snapshot named '{}'", name);
    return false;
  }
  currentSnapshot_ = it->first;
  transition_.clear();
  for (const auto& [param, value] : it->second.values) {
    int i = ParamIndex(param);
    if (i < 0) {
      Log::Warning("AudioMixer: snapshot '{}' names no exposed parameter '{}'", it->first, param);
      continue;
    }
    transition_.push_back({i, params_[static_cast<size_t>(i)].value, value});
  }
  transitionLength_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  transitionElapsed_ = 0.0f;
  // Zero, negative and non-finite times apply the snapshot at once. Ramps are therefore left
  // pending only with a length above zero, which UpdateTransition divides by.
  if (transitionLength_ <= 0.0f) {
    for (const Ramp& r : transition_) SetParamLocked(r.param, r.to);
    transition_.clear();
  }
  return true;
}

void AudioMixer::UpdateTransition(float seconds) {
  std::lock_guard lock(mutex_);
  if (transition_.empty()) return;
  transitionElapsed_ += std::max(0.0f, seconds);
  float t = std::min(1.0f, transitionElapsed_ / transitionLength_);
  for (const Ramp& r : transition_) {
    const Param& p = params_[static_cast<size_t>(r.param)];
    float value;
    // Halfway from 8000 Hz to 500 Hz this gives 8000 * (1/16)^0.5 = 2000 Hz, two octaves from
    // either end; a straight line would give 4250. Volumes move linearly in decibels.
    if (p.kind == ParamKind::Cutoff) {
      // Cutoffs move evenly in octaves, the way they are heard.
      value = r.from * std::pow(r.to / r.from, t);
    } else {
      value = r.from + (r.to - r.from) * t;
    }
    SetParamLocked(r.param, value);
  }
  if (t >= 1.0f) transition_.clear();
}

// --- voices ---

AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) {
  // The pointer is good only while the lock is held and voices_ is unchanged.
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) const {
  for (const auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

VoiceId AudioMixer::Play(uint32_t owner, ClipRef clip, const VoiceSettings& settings, float startSeconds) {
  // Refusing empty clips means each voice has at least one frame, which the clamps to samples() -
  // 1 and the wrap in AdvanceVoice depend on.
  if (!clip || clip->samples() == 0) return 0;
  std::lock_guard lock(mutex_);
  Voice v;
  v.id = nextVoice_++;
  v.owner = owner;
  v.settings = settings;
  double start = std::isfinite(startSeconds) ? std::max(0.0f, startSeconds) : 0.0;
  // Positions count the clip's own frames, not output frames. A start past the end falls on the
  // last frame: 3 s into a one-second clip at 44100 Hz becomes 44099.
  v.position = std::min(start * clip->frequency(), static_cast<double>(clip->samples() - 1));
  v.clip = std::move(clip);
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void AudioMixer::Stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::StopOwner(uint32_t owner) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [owner](const Voice& v) { return v.owner == owner; });
}

void AudioMixer::SetPaused(VoiceId voice, bool paused) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindVoice(voice)) v->paused = paused;
}

void AudioMixer::UpdateOwner(uint32_t owner, float volume, float pitch, AudioGroup group) {
  std::lock_guard lock(mutex_);
  for (auto& v : voices_) {
    if (v.owner != owner) continue;
    v.settings.volume = volume;
    v.settings.pitch = pitch;
    v.settings.group = group;
  }
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindVoice(voice)) v->settings.loop = loop;
}

bool AudioMixer::IsActive(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  return FindVoice(voice) != nullptr;
}

bool AudioMixer::IsPaused(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Voice* v = FindVoice(voice);
  return v && v->paused;
}

// A voice that has ended also reports 0, so IsActive is needed to tell it from one at its start.
float AudioMixer::Position(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Voice* v = FindVoice(voice);
  return v ? static_cast<float>(v->position / v->clip->frequency()) : 0.0f;
}

void AudioMixer::SetPosition(VoiceId voice, float seconds) {
  std::lock_guard lock(mutex_);
  Voice* v = FindVoice(voice);
  if (!v || !std::isfinite(seconds)) return;
  // Seeking past the end stops at the last frame, so the voice ends through normal playback and
  // not here.
  double frame = std::clamp<double>(seconds * v->clip->frequency(), 0.0, v->clip->samples() - 1);
  v->position = frame;
}

int AudioMixer::ActiveVoiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

// --- mixing ---

bool AudioMixer::AdvanceVoice(Voice& v, double frames) {
  const double length = v.clip->samples();
  v.position += frames;
  if (v.position < length) return true;
  if (!v.settings.loop) return false;
  // The overshoot is kept so loops stay in time: in a clip of 100 frames, 98.5 plus a step of 3
  // wraps to 1.5. It also covers steps longer than the whole clip.
  v.position = std::fmod(v.position, length);
  return true;
}

void AudioMixer::AdvanceLocked(double seconds) {
  for (auto& v : voices_) {
    if (v.paused) continue;
    // A negative pitch holds the voice in place and a non-finite one plays at normal speed.
    // RenderLocked applies the same rule, so voices keep the same pace with or without a device.
    double pitch = std::isfinite(v.settings.pitch) ? std::max(0.0f, v.settings.pitch) : 1.0;
    if (!AdvanceVoice(v, seconds * v.clip->frequency() * pitch)) v.clip.reset();
  }
  // An empty clip marks a finished voice, erased after the loop so that iteration isn't disturbed.
  // This happens under the same lock, so other methods can count on a voice having its clip.
  std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
}

void AudioMixer::Advance(double seconds) {
  // Written as a negation so that NaN is turned away too.
  if (!(seconds > 0.0)) return;
  std::lock_guard lock(mutex_);
  if (!outputPaused_) AdvanceLocked(seconds);
}

void AudioMixer::Render(float* out, int frames) {
  if (!out || frames <= 0) return;
  std::lock_guard lock(mutex_);
  // The buffer still has to be filled with silence. Voices keep their positions and resume from
  // there.
  if (outputPaused_) {
    std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
    return;
  }
  RenderLocked(out, frames);
}

void AudioMixer::SetOutputPaused(bool paused) {
  std::lock_guard lock(mutex_);
  outputPaused_ = paused;
}

bool AudioMixer::outputPaused() const {
  std::lock_guard lock(mutex_);
  return outputPaused_;
}

void AudioMixer::RenderLocked(float* out, int frames) {
  const size_t n = static_cast<size_t>(frames) * kChannels;
  for (auto& bus : bus_) bus.assign(n, 0.0f);

  // Each voice into its group's bus, resampled by linear interpolation.
  for (auto& v : voices_) {
    if (v.paused) continue;
    const AudioClip& clip = *v.clip;
    const int length = clip.samples();
    const double pitch = std::isfinite(v.settings.pitch) ? std::max(0.0f, v.settings.pitch) : 1.0;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves 0.5 a frame when the output
    // runs at 44100 Hz.
    const double step = pitch * clip.frequency() / kSampleRate;
    // With 0 as the first argument, std::max turns NaN into 0 as well as negative values.
    const float gain = std::max(0.0f, v.settings.volume) * std::max(0.0f, v.settings.scale);
    std::vector<float>& bus = bus_[Index(v.settings.group)];
    bool alive = true;
    for (int f = 0; f < frames && alive; ++f) {
      int i0 = static_cast<int>(v.position);
      float frac = static_cast<float>(v.position - i0);
      int i1 = i0 + 1;
      // The last frame has no successor: a loop blends towards its first frame, which smooths the
      // seam, and other voices hold their last value. Elsewhere, position 2.25 takes three
      // quarters of frame 2 and one quarter of frame 3.
      if (i1 >= length) i1 = v.settings.loop ? 0 : i0;
      for (int c = 0; c < kChannels; ++c) {
        float a = clip.Sample(i0, c), b = clip.Sample(i1, c);
        bus[static_cast<size_t>(f) * kChannels + static_cast<size_t>(c)] += (a + (b - a) * frac) * gain;
      }
      alive = AdvanceVoice(v, step);
    }
    if (!alive) v.clip.reset();
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.clip; });

  // The music group's low-pass, bypassed when open.
  float cutoff = params_[static_cast<size_t>(ParamIndex("MusicLowPassCutoff"))].value;
  if (cutoff < kBypassCutoffHz) {
    if (cutoff != filterCutoff_) {
      // Filter history is cleared only when coming back from bypass, where it is out of date.
      // During a cutoff sweep it is kept, since a reset in mid-sound could click.
      if (filterCutoff_ < 0.0f || filterCutoff_ >= kBypassCutoffHz)
        for (auto& f : musicFilter_) f.Reset();
      for (auto& f : musicFilter_) f.Set(Biquad::Type::LowPass, cutoff, static_cast<float>(kSampleRate));
      filterCutoff_ = cutoff;
    }
    std::vector<float>& music = bus_[Index(AudioGroup::Music)];
    // Samples are interleaved, so each channel runs through a filter with its own history.
    for (size_t i = 0; i < n; ++i) music[i] = musicFilter_[i % kChannels].Process(music[i]);
  } else {
    // Marks the filter as bypassed, so the next cutoff below the limit starts from a reset.
    filterCutoff_ = kBypassCutoffHz;
  }

  // Children into parents, with each group's gain ramped over the block so changes don't click.
  auto mixInto = [&](AudioGroup child, std::vector<float>& dest) {
    int g = Index(child);
    float target = GroupGainLocked(child);
    // The first block has no earlier gain to ramp from and starts at the target.
    float from = gainsPrimed_ ? appliedGain_[g] : target;
    const std::vector<float>& src = bus_[g];
    for (int f = 0; f < frames; ++f) {
      // Counting from f + 1 lands the last frame on the target: over 4 frames, 0 to 1 goes 0.25,
      // 0.5, 0.75, 1.
      float gain = from + (target - from) * static_cast<float>(f + 1) / static_cast<float>(frames);
      for (int c = 0; c < kChannels; ++c) {
        size_t i = static_cast<size_t>(f) * kChannels + static_cast<size_t>(c);
        dest[i] += src[i] * gain;
      }
    }
    appliedGain_[g] = target;
  };
  // Order matters: GREffects must be in the Effects bus before that bus is passed on, and Master
  // goes last, once it holds everything.
  mixInto(AudioGroup::GREffects, bus_[Index(AudioGroup::Effects)]);
  mixInto(AudioGroup::Effects, bus_[Index(AudioGroup::Master)]);
  mixInto(AudioGroup::Music, bus_[Index(AudioGroup::Master)]);
  scratch_.assign(n, 0.0f);
  mixInto(AudioGroup::Master, scratch_);
  gainsPrimed_ = true;
  // Only the final sum is clamped, so a bus may exceed 1 on the way and still be brought down by a
  // parent's gain.
  for (size_t i = 0; i < n; ++i) out[i] = std::clamp(scratch_[i], -1.0f, 1.0f);
}

// --- device and frame hooks ---

bool AudioMixer::OpenDevice() {
  if (device_) return true;
  auto device = std::make_unique<AudioOutputDevice>();
  if (!device->Open(this)) return false;
  device_ = std::move(device);
  return true;
}

void AudioMixer::CloseDevice() {
  if (!device_) return;
  // Called without the mutex: closing waits for a running callback, and that callback may itself
  // be waiting for the mutex in Render, so holding it here would deadlock.
  device_->Close();
  device_.reset();
}

void AudioMixer::BeginFrame() {
  Engine* e = Engine::CurrentOrNull();
  if (!deviceTried_ && e && !e->config().headless) {
    // Set before the attempt, so a machine without sound is tried once and not again every frame.
    deviceTried_ = true;
    OpenDevice();
  }
  float dt = e ? e->time().unscaledDeltaTime : 0.0f;
  // With a device open, Render already moves the voices; advancing them here too would run them
  // ahead of what is heard.
  if (!device_) Advance(dt);
  UpdateTransition(dt);
}

}  // namespace engine
