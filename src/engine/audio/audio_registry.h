#pragma once
// Registers the audio types for templates and the console: AudioSource with its authored fields
// and operations, the "AudioClip" value (a clip named by its clip-bank name) and the
// "AudioMixerGroup" enum. Call once at start-up, before any template is built.
namespace engine {

void RegisterAudioComponents();

}  // namespace engine
