#pragma once
// Pairs of (music piece, clip to use while it plays): a sound that fits whatever music is on.
// Authored as resources/Audio/<name>.json:
//   {"sounds": [{"backgroundAudio": "MusicLoopArcade", "audioClip": "WinJingle"}, ...]}
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

class BackgroundDependedSound {
 public:
  struct DependentSound {
    engine::ClipRef backgroundAudio;
    engine::ClipRef audioClip;
  };
  std::vector<DependentSound> sounds;

  // The audioClip of the first pair whose backgroundAudio is that music; null otherwise.
  engine::ClipRef Find(const engine::ClipRef& music) const;

  // Loads "Audio/<name>"; null (logged) when missing or malformed; pairs naming unknown clips are
  // logged and left out.
  static std::shared_ptr<const BackgroundDependedSound> Load(std::string_view name);
};
