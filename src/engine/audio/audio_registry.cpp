/*
 * Connects authored JSON to the audio types by giving the component registry a reader for clip
 * names, the mixer group names, and the AudioSource members it may reach by name. Most settings go
 * through setters, so clamping and updates of playing voices also apply to authored values, while
 * playOnAwake is written directly.
 */
#include "engine/audio/audio_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_bank.h"
#include "engine/core/json_read.h"

namespace engine {

void RegisterAudioComponents() {
  // A clip is authored by name: "KatanaSlash". null or "" is no clip.
  RegisterValueType<ClipRef>("AudioClip", [](const nlohmann::json& v, ClipRef& out, FieldReader& r) {
    std::string name, why;
    if (!v.is_null() && !JsonValue::String(v, name, kMaxStringLength, why)) {
      r.Error("expected an audio clip name");
      return false;
    }
    // A null value leaves name empty, so null and "" share this path and both succeed.
    if (name.empty()) {
      out = nullptr;
      return true;
    }
    // Has comes before Get so that an unknown name becomes a read error at its field instead of a
    // logged warning and a null clip.
    if (!ClipBank::Instance().Has(name)) {
      r.Error(fmt::format("unknown audio clip '{}'", name));
      return false;
    }
    out = ClipBank::Instance().Get(name);
    return true;
  });
  RegisterEnum<AudioGroup>("AudioMixerGroup", {"Master", "Music", "Effects", "GREffects"});

  RegisterComponent<AudioSource>("AudioSource")
      .Property("clip", &AudioSource::SetClip)
      .Property("volume", &AudioSource::SetVolume)
      .Property("pitch", &AudioSource::SetPitch)
      .Property("loop", &AudioSource::SetLoop)
      .Property("outputAudioMixerGroup", &AudioSource::SetOutputAudioMixerGroup)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause)
      .Operation("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
