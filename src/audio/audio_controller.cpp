/*
 * Runs the background playlist as a coroutine and turns mute, snapshot and pause requests into
 * mixer settings. Awake settles which controller owns the audio, OnEnable connects the level and
 * click events, and Start applies the saved options before the first piece plays. The playlist and
 * the level-load dip share the music source: one sets its clip, the other only its volume. A
 * duplicate is flagged in Awake, and the later callbacks check that flag so it never touches the
 * shared mixer.
 */
#include "audio/audio_controller.h"

#include "audio/audio_preferences.h"
#include "audio/game_sounds.h"
#include "core/game_actions.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"

AudioController* AudioController::instance = nullptr;

namespace {

// Asks the scheduler instead of trusting the stored id, which stays non-zero after a coroutine has
// ended by itself. Id 0 stands for none started.
bool CoroutineRunning(engine::CoroutineId id) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return id != 0 && e && e->scheduler().IsRunning(id);
}

}  // namespace

AudioController* AudioController::Create() {
  engine::GameObject* object = engine::GameObject::Create("AudioController");
  auto* controller = object->AddComponent<AudioController>();

  engine::GameObject* music = engine::GameObject::Create("BackgroundMusic", object->transform());
  auto* musicSource = music->AddComponent<engine::AudioSource>();
  musicSource->playOnAwake = false;
  musicSource->SetOutputAudioMixerGroup(engine::AudioGroup::Music);
  musicSource->SetVolume(0.8f);

  engine::GameObject* button = engine::GameObject::Create("ButtonSound", object->transform());
  auto* buttonSource = button->AddComponent<engine::AudioSource>();
  buttonSource->playOnAwake = false;
  buttonSource->SetOutputAudioMixerGroup(engine::AudioGroup::Effects);
  buttonSource->SetClip(GameSounds::Get(GameSounds::kButtonClick));

  // Awake does not use these parts, so they can be filled in after AddComponent; Start is the
  // first step that needs them.
  controller->backgroundMusic = musicSource;
  controller->buttonSound = buttonSource;
  controller->musicClips = GameSounds::MusicPlaylist();
  return controller;
}

engine::AudioMixer* AudioController::Mixer() {
  // The lookup repeats on each call until a mixer is found, then the pointer is kept. Callers must
  // handle null.
  if (!audioMixer) audioMixer = engine::AudioMixer::Find();
  return audioMixer;
}

void AudioController::Awake() {
  if (instance && instance != this) {
    // The run already has its audio owner: this one leaves without a sound.
    duplicate_ = true;
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::Engine::Current().DontDestroyOnLoad(gameObject());
  if (engine::AudioMixer* m = Mixer()) {
    // A snapshot that already exists under this name is kept, so its own cutoff wins over the
    // default.
    if (!m->HasSnapshot(kGameSnapshot)) m->AddSnapshot({kGameSnapshot, {{"MusicLowPassCutoff", kGameCutoffHz}}});
    if (!m->HasSnapshot(kMenuSnapshot))
      m->AddSnapshot({kMenuSnapshot, {{"MusicLowPassCutoff", engine::AudioMixer::kOpenCutoffHz}}});
  }
}

void AudioController::OnEnable() {
  if (duplicate_) return;
  Subscribe();
}

void AudioController::OnDisable() {
  // The playlist is not restarted by OnEnable. After a disable, PlayBackgroungMusic has to be
  // called again, and it takes up the piece at the current index from its beginning.
  Unsubscribe();
  // Disabling ends this component's timed steps.
  playlist_ = 0;
}

void AudioController::OnDestroy() {
  Unsubscribe();
  // A duplicate being destroyed must not clear the pointer to the real owner.
  if (instance == this) instance = nullptr;
}

void AudioController::OnApplicationPause(bool paused) {
  if (duplicate_) return;
  if (engine::AudioMixer* m = Mixer()) m->SetOutputPaused(paused);
}

void AudioController::Subscribe() {
  // The flag pairs the two calls: enabling twice adds one subscription, and OnDisable followed by
  // OnDestroy removes it once.
  if (subscribed_) return;
  subscribed_ = true;
  GameActions::OnLevelLoaded.Subscribe(this, &AudioController::OnLevelLoaded);
  engine::Button::onAnyClick.Subscribe(this, &AudioController::PlayButtonSound);
}

void AudioController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  GameActions::OnLevelLoaded.Unsubscribe(this, &AudioController::OnLevelLoaded);
  engine::Button::onAnyClick.Unsubscribe(this, &AudioController::PlayButtonSound);
}

void AudioController::Start() {
  if (duplicate_) return;
  SetStartingAudioValues();
  PlayBackgroungMusic();
}

void AudioController::SetStartingAudioValues() {
  const AudioPreferences& prefs = AudioPreferences::Current();
  // The options say "on" while the toggles take "muted", hence the negation: Sound() true gives
  // isMuted false and 0 dB.
  ToggleEffectsAudio(!prefs.Sound());
  ToggleMusicAudio(!prefs.Music());
}

void AudioController::ToggleEffectsAudio(bool isMuted) {
  // Stored even without a mixer, so IsMasterMuted still answers. That getter compares for exact
  // equality, which works because only the two constants are ever assigned.
  effectsVolume_ = isMuted ? kMutedDb : kOnDb;
  if (engine::AudioMixer* m = Mixer()) m->SetFloat("EffectsVolume", effectsVolume_);
}

void AudioController::ToggleMusicAudio(bool isMuted) {
  musicVolume_ = isMuted ? kMutedDb : kOnDb;
  if (engine::AudioMixer* m = Mixer()) m->SetFloat("MusicVolume", musicVolume_);
}

void AudioController::MuteInGameSounds(bool mute) {
  // Uses its own mixer parameter, so the player's effects option and the state behind
  // IsMasterMuted stay as they are.
  if (engine::AudioMixer* m = Mixer()) m->SetFloat("GREffectsVolume", mute ? kMutedDb : kOnDb);
}

void AudioController::TransitionToGameSnapshoot() {
  if (engine::AudioMixer* m = Mixer()) m->TransitionTo(kGameSnapshot, kSnapshotSeconds);
}

void AudioController::TransitionToMenuSnapshoot() {
  if (engine::AudioMixer* m = Mixer()) m->TransitionTo(kMenuSnapshot, kSnapshotSeconds);
}

// Being const, this reads the pointer without looking a mixer up; until Mixer() has found one, the
// filter reads as off and the cutoff as open.
bool AudioController::lowPassFilterEnabled() const { return audioMixer ? audioMixer->musicLowPassActive() : false; }

float AudioController::lowPassCutoff() const {
  return audioMixer ? audioMixer->musicCutoffHz() : engine::AudioMixer::kOpenCutoffHz;
}

void AudioController::PlayButtonSound() {
  if (engine::AudioSource* s = buttonSound.get()) s->Play();
}

void AudioController::PlayBackgroungMusic() {
  // A second call while the playlist runs does nothing, so two loops never compete for the one
  // source.
  if (duplicate_ || CoroutineRunning(playlist_)) return;
  if (!isActiveAndEnabled()) return;
  playlist_ = StartCoroutine(RunPlaylist());
}

engine::Coroutine AudioController::RunPlaylist() {
  if (musicClips.empty()) {
    engine::Log::Warning("AudioController: the playlist has no music");
    co_return;
  }
  for (;;) {
    // Fetched again for each piece, since the source may have been destroyed during the wait.
    engine::AudioSource* music = backgroundMusic.get();
    if (!music) {
      engine::Log::Warning("AudioController: no music source; the playlist stops");
      co_return;
    }
    // The clip list is public and may have become shorter: index 5 in a list of two starts over at
    // 0.
    if (currentMusicClipIndex_ < 0 || currentMusicClipIndex_ >= static_cast<int>(musicClips.size()))
      currentMusicClipIndex_ = 0;
    music->SetLoop(false);  // the playlist moves on when a piece ends
    music->SetClip(musicClips[static_cast<size_t>(currentMusicClipIndex_)]);
    music->Play();
    // Every wait lasts at least a frame, so a missing clip skips ahead rather than spinning.
    co_await engine::WaitWhile{[this] { return backgroundMusic && backgroundMusic->isPlaying(); }};
    // Wraps at the end, so two pieces play as 0, 1, 0, 1. The index is a member, which lets a
    // restarted playlist keep its place.
    currentMusicClipIndex_ = (currentMusicClipIndex_ + 1) % static_cast<int>(musicClips.size());
  }
}

void AudioController::OnLevelLoaded(engine::GameObject* /*level*/) {
  engine::AudioSource* music = backgroundMusic.get();
  if (!music || !isActiveAndEnabled()) return;
  // A level loading during a dip keeps the volume from before the first dip, so quick reloads
  // never leave the music stuck quiet.
  const float restore = dip_.IsActive() ? dipRestoreVolume_ : music->volume();
  // The old dip has to stop before the new one starts, or both would write the volume. Its
  // activity is read above first, because that decides which volume to restore.
  dip_.Kill();
  dipRestoreVolume_ = restore;
  // Both functions check the source on each use, as it can vanish while the tween is running.
  auto volume = [this] { return backgroundMusic ? backgroundMusic->volume() : 0.0f; };
  auto setVolume = [this](float v) {
    if (backgroundMusic) backgroundMusic->SetVolume(v);
  };
  engine::Sequence& dip = engine::Tweens::NewSequence();
  dip.Insert(0.0f, engine::Tweens::To(volume, setVolume, 0.0f, kDipFadeSeconds));
  // From volume 0.8 the music reaches 0 at 0.3 s, stays silent until 2.25 s and is back at 0.8 by
  // 2.55 s. A level loaded at 1 s restarts this and still returns to 0.8, not to the 0 heard at
  // that moment.
  dip.Insert(kDipReturnDelay, engine::Tweens::To(volume, setVolume, restore, kDipFadeSeconds));
  dip.SetLink(this);
  // Kept so that the next level load can tell whether this dip is still active.
  dip_ = dip.handle();
}
