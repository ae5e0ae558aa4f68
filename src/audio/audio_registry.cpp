/*
 * Tells the engine's registration tables how to build the audio components from authored data and
 * which methods can be called by name. Sound names and value types are registered first, then the
 * components whose fields and parameters use them. Asset fields are authored as a plain name,
 * which the asset's own Load turns into a shared object.
 */
#include "audio/audio_registry.h"

#include "audio/audio_controller.h"
#include "audio/audio_individual_player.h"
#include "audio/audio_library.h"
#include "audio/background_music_dependent_sound.h"
#include "audio/game_sounds.h"
#include "audio/play_button_sound.h"
#include "audio/play_sound.h"
#include "audio/set_random_audio_clip.h"
#include "audio/vibration_controller.h"
#include "engine/assets/component_registration.h"
#include "engine/core/json_read.h"

using namespace engine;

namespace {

// Data assets are authored by name: "EnemyDeathSounds" is resources/Audio/EnemyDeathSounds.json.
template <class Asset>
void RegisterAudioAsset(const char* kind) {
  // The lambda keeps the kind pointer, not a copy of its text, so the argument must outlive the
  // registration; the string literals passed below do.
  RegisterValueType<std::shared_ptr<const Asset>>(
      kind, [kind](const nlohmann::json& v, std::shared_ptr<const Asset>& out, FieldReader& r) {
        std::string name, why;
        if (!JsonValue::String(v, name, kMaxStringLength, why)) {
          r.Error(fmt::format("expected the name of an {} under Audio/", kind));
          return false;
        }
        // Nothing is cached here: two fields naming the same asset each get their own loaded
        // object.
        out = Asset::Load(name);
        // Load returns null on failure, so the field is left null, and the error names both the
        // kind and the asset asked for.
        if (!out) r.Error(fmt::format("{} '{}' could not be loaded", kind, name));
        return out != nullptr;
      });
}

}  // namespace

void RegisterGameAudioComponents() {
  // Puts the sound names in the clip bank before any template can ask for one.
  GameSounds::Register();
  RegisterAudioAsset<AudioLibrary>("AudioLibrary");
  RegisterAudioAsset<BackgroundDependedSound>("BackgroundDependedSound");
  // The names are given without values, so only their order ties them to HapticType; keep the two
  // in step.
  RegisterEnum<HapticType>("HapticType", {"Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact",
                                          "HeavyImpact", "RigidImpact", "SoftImpact"});

  // These strings are what authored data and the console use, odd spellings included, so renaming
  // one breaks whatever refers to it. The mixer pointer is not a field here; the controller finds
  // it by itself.
  RegisterComponent<AudioController>("AudioController")
      .Field("backgroundMusic", &AudioController::backgroundMusic)
      .Field("buttonSound", &AudioController::buttonSound)
      .Field("musicClips", &AudioController::musicClips)
      .Operation("ToggleEffectsAudio", &AudioController::ToggleEffectsAudio, {Param("isMuted")})
      .Operation("ToggleMusicAudio", &AudioController::ToggleMusicAudio, {Param("isMuted")})
      .Operation("MuteInGameSounds", &AudioController::MuteInGameSounds, {Param("mute")})
      .Operation("TransitionToGameSnapshoot", &AudioController::TransitionToGameSnapshoot)
      .Operation("TransitionToMenuSnapshoot", &AudioController::TransitionToMenuSnapshoot)
      .Operation("PlayButtonSound", &AudioController::PlayButtonSound)
      .Operation("PlayBackgroungMusic", &AudioController::PlayBackgroungMusic)
      .Operation("SetStartingAudioValues", &AudioController::SetStartingAudioValues);
  RegisterComponent<AudioIndividualPlayer>("AudioIndividualPlayer")
      .Field("itsAudioSource", &AudioIndividualPlayer::itsAudioSource);
  // The dependentSounds field is read through the BackgroundDependedSound value type registered
  // above.
  RegisterComponent<BackgroundMusicDependentSound>("BackgroundMusicDependentSound")
      .Field("source", &BackgroundMusicDependentSound::source)
      .Field("playOnAwake", &BackgroundMusicDependentSound::playOnAwake)
      .Field("dependentSounds", &BackgroundMusicDependentSound::dependentSounds)
      .Operation("Play", &BackgroundMusicDependentSound::Play);
  RegisterComponent<PlaySound>("PlaySound")
      .Field("audioSource", &PlaySound::audioSource)
      .Field("playOnEnable", &PlaySound::playOnEnable)
      .Operation("Play", &PlaySound::Play);
  RegisterComponent<SetRandomAudioClip>("SetRandomAudioClip").Field("clips", &SetRandomAudioClip::clips);
  RegisterComponent<PlayButtonSound>("PlayButtonSound").Operation("Play", &PlayButtonSound::Play);
  // The type parameter of Haptic relies on the HapticType names registered above.
  RegisterComponent<VibrationController>("VibrationController")
      .Field("explosionVibration", &VibrationController::explosionVibration)
      .Operation("ExplosionVibrate", &VibrationController::ExplosionVibrate)
      .Operation("Haptic", &VibrationController::Haptic, {Param("type")});
}
