/*
 * Holds a source's settings and turns calls on it into voices of the engine's mixer, which is
 * looked up afresh in each call. With no mixer, setters just store their values for a later Play.
 * voice_ is the voice of the source's own clip, while one-shots are known only through owner_.
 * Pause, loop and time therefore act on the clip's voice alone, but Stop and changes of volume,
 * pitch or group reach one-shots too.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() = default;

AudioMixer* AudioSource::Mixer() {
  AudioMixer* m = AudioMixer::Find();
  // 0 means no id yet; the mixer hands out ids from 1.
  if (m && owner_ == 0) owner_ = m->NewOwnerId();
  return m;
}

void AudioSource::SetClip(ClipRef clip) {
  // Setting the same clip again must not cut off what is playing.
  if (clip == clip_) return;
  if (AudioMixer* m = Mixer(); m && voice_) m->Stop(voice_);
  voice_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // std::clamp would let NaN through, so a non-finite volume becomes silence.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  PushSettings();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f;
  PushSettings();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioMixer* m = Mixer(); m && voice_) m->SetLoop(voice_, loop);
}

void AudioSource::SetOutputAudioMixerGroup(AudioGroup group) {
  group_ = group;
  PushSettings();
}

void AudioSource::PushSettings() {
  if (AudioMixer* m = Mixer()) m->UpdateOwner(owner_, volume_, pitch_, group_);
}

void AudioSource::Play() {
  AudioMixer* m = Mixer();
  if (!m || !clip_) return;
  if (voice_) m->Stop(voice_);
  VoiceSettings s;
  s.volume = volume_;
  s.pitch = pitch_;
  s.loop = loop_;
  s.group = group_;
  // The start time is used once: after SetTime(2) on an idle source, the next Play begins at 2
  // seconds and the one after at 0.
  voice_ = m->Play(owner_, clip_, s, startTime_);
  startTime_ = 0.0f;
}

void AudioSource::PlayOneShot(ClipRef clip, float volumeScale) {
  AudioMixer* m = Mixer();
  if (!m || !clip) return;
  VoiceSettings s;
  s.volume = volume_;
  // A scale above 1 is kept, so a one-shot may be louder than the source's volume. Loop stays at
  // its default, false, so the voice ends by itself.
  s.scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
  s.pitch = pitch_;
  s.group = group_;
  m->Play(owner_, std::move(clip), s);
}

void AudioSource::Stop() {
  if (AudioMixer* m = Mixer()) m->StopOwner(owner_);
  voice_ = 0;
  startTime_ = 0.0f;
}

void AudioSource::Pause() {
  if (AudioMixer* m = Mixer(); m && voice_) m->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (AudioMixer* m = Mixer(); m && voice_) m->SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
  AudioMixer* m = AudioMixer::Find();
  return m && voice_ && m->IsActive(voice_) && !m->IsPaused(voice_);
}

float AudioSource::time() const {
  AudioMixer* m = AudioMixer::Find();
  if (m && voice_ && m->IsActive(voice_)) return m->Position(voice_);
  return startTime_;
}

void AudioSource::SetTime(float seconds) {
  if (AudioMixer* m = Mixer(); m && voice_ && m->IsActive(voice_)) {
    m->SetPosition(voice_, seconds);
    return;
  }
  startTime_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void AudioSource::Start() {
  // Played here rather than in Awake so that a source built in code gets its clip first.
  started_ = true;
  // If code already called Play before Start, playing again would restart the clip.
  if (playOnAwake && !isPlaying()) Play();
}

void AudioSource::OnEnable() {
  // The first enable comes before Start has set started_, so Start does that first play. Later
  // enables play from here, because OnDisable stopped everything.
  if (started_ && playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
