#pragma once
// A shared, read-only list of clips (enemies draw their death sounds from one). Authored as
// resources/Audio/<name>.json: {"clips": ["BodyHit", "BoneCrunch"]} naming the game's sounds.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

class AudioLibrary {
 public:
  std::vector<engine::ClipRef> clips;

  // One clip drawn uniformly with the engine's random generator; null when empty.
  engine::ClipRef GetRandomClip() const;

  // Loads "Audio/<name>" from the resources; null (logged) when missing or malformed. Unknown
  // clip names are logged and left out.
  static std::shared_ptr<const AudioLibrary> Load(std::string_view name);
};
