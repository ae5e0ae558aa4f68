#pragma once
// A sound source component: plays its clip (or one-shots) into a mixer group.
// Settings changed while playing apply at once to what it plays.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/object/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const ClipRef& clip() const { return clip_; }
  // Changing the clip stops what was playing.
  void SetClip(ClipRef clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped to [0, 3]
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  AudioGroup outputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(AudioGroup group);
  bool playOnAwake = true;

  // Plays the clip from `time` (0 unless set), restarting it if it was playing.
  void Play();
  // Plays a clip on top of whatever plays, once, scaled by volumeScale; Stop ends it too.
  void PlayOneShot(ClipRef clip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  // The clip is playing (a paused or ended clip is not).
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;
  void SetTime(float seconds);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PushSettings();
  AudioMixer* Mixer();

  ClipRef clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  AudioGroup group_ = AudioGroup::Effects;
  uint32_t owner_ = 0;
  VoiceId voice_ = 0;
  float startTime_ = 0.0f;
  bool started_ = false;
};

}  // namespace engine
