#pragma once
// Writes a clip as a 16-bit PCM WAV file (for listening to and measuring the synthesised sounds).
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// False, with a logged error, when the file cannot be written.
bool WriteWav(const AudioClip& clip, const std::string& path);

}  // namespace engine
