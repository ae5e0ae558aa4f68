#pragma once
// The one audio owner of the run: the background playlist, the options' mute switches on the
// mixer, the low-pass that muffles music during levels, the in-game channel behind end panels,
// the short music dip when a level loads and the common button click.
//
// The first AudioController made becomes `instance` and moves to the persistent scene; a later
// one (a new scene bringing its own) removes itself without touching the music.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/tween/tween.h"

namespace engine {
class GameObject;
}

class AudioController : public engine::Component {
 public:
  static constexpr float kOnDb = 0.0f;
  static constexpr float kMutedDb = -80.0f;
  static constexpr float kGameCutoffHz = 1610.0f;
  static constexpr float kSnapshotSeconds = 0.3f;  // the muffle eases in and out
  static constexpr float kDipFadeSeconds = 0.3f;
  static constexpr float kDipReturnDelay = 2.25f;  // from the dip's start to the fade back
  static constexpr const char* kGameSnapshot = "Game";
  static constexpr const char* kMenuSnapshot = "Menu";

  // The first controller made; null before it and after it is gone.
  static AudioController* instance;

  // Authored parts (a controller built in code gets them from Create).
  engine::AudioMixer* audioMixer = nullptr;
  engine::Ref<engine::AudioSource> backgroundMusic;
  engine::Ref<engine::AudioSource> buttonSound;
  std::vector<engine::ClipRef> musicClips;

  // An "AudioController" object with its music and button sources on the Music and Effects
  // groups, the game's playlist and button click.
  static AudioController* Create();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The whole mix holds while the application is in the background.
  void OnApplicationPause(bool paused) override;

  void ToggleEffectsAudio(bool isMuted);
  void ToggleMusicAudio(bool isMuted);
  void MuteInGameSounds(bool mute);
  void TransitionToGameSnapshoot();
  void TransitionToMenuSnapshoot();
  void PlayButtonSound();
  void PlayBackgroungMusic();
  void SetStartingAudioValues();
  void OnLevelLoaded(engine::GameObject* level);

  bool IsMusicMuted() const { return musicVolume_ == kMutedDb; }
  bool IsMasterMuted() const { return effectsVolume_ == kMutedDb; }
  // The music group's low-pass (on when its cutoff is below the open 22 kHz).
  bool lowPassFilterEnabled() const;
  float lowPassCutoff() const;
  int currentMusicClipIndex() const { return currentMusicClipIndex_; }
  bool playlistRunning() const { return playlist_ != 0; }

 private:
  engine::Coroutine RunPlaylist();
  engine::AudioMixer* Mixer();
  void Subscribe();
  void Unsubscribe();

  bool duplicate_ = false;
  bool subscribed_ = false;
  int currentMusicClipIndex_ = 0;
  float effectsVolume_ = kOnDb;
  float musicVolume_ = kOnDb;
  engine::CoroutineId playlist_ = 0;
  engine::TweenHandle dip_;
  float dipRestoreVolume_ = 1.0f;
};
