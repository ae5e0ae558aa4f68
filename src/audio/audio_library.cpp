#include "audio/audio_library.h"

#include <nlohmann/json.hpp>
#include <string>

#include "audio/game_sounds.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

engine::ClipRef AudioLibrary::GetRandomClip() const {
  if (clips.empty()) return nullptr;
  return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

std::shared_ptr<const AudioLibrary> AudioLibrary::Load(std::string_view name) {
  std::string path = "Audio/" + std::string(name);
  auto json = engine::Resources::LoadJson(path);
  if (!json) return nullptr;
  const auto it = json->find("clips");
  if (!json->is_object() || it == json->end() || !it->is_array()) {
    engine::Log::Error("{}: an audio library needs a \"clips\" list of clip names", path);
    return nullptr;
  }
  auto library = std::make_shared<AudioLibrary>();
  for (const auto& entry : *it) {
    if (!entry.is_string()) {
      engine::Log::Error("{}: clips must be clip names", path);
      continue;
    }
    if (engine::ClipRef clip = GameSounds::Get(entry.get<std::string>())) library->clips.push_back(std::move(clip));
  }
  return library;
}
