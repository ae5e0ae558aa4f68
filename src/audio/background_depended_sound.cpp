#include "audio/background_depended_sound.h"

#include <nlohmann/json.hpp>
#include <string>

#include "audio/game_sounds.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"

engine::ClipRef BackgroundDependedSound::Find(const engine::ClipRef& music) const {
  if (!music) return nullptr;
  for (const auto& pair : sounds)
    if (pair.backgroundAudio == music) return pair.audioClip;
  return nullptr;
}

std::shared_ptr<const BackgroundDependedSound> BackgroundDependedSound::Load(std::string_view name) {
  std::string path = "Audio/" + std::string(name);
  auto json = engine::Resources::LoadJson(path);
  if (!json) return nullptr;
  const auto it = json->find("sounds");
  if (!json->is_object() || it == json->end() || !it->is_array()) {
    engine::Log::Error("{}: needs a \"sounds\" list of backgroundAudio / audioClip pairs", path);
    return nullptr;
  }
  auto asset = std::make_shared<BackgroundDependedSound>();
  for (const auto& entry : *it) {
    const auto music = entry.is_object() ? entry.find("backgroundAudio") : entry.end();
    const auto clip = entry.is_object() ? entry.find("audioClip") : entry.end();
    if (!entry.is_object() || music == entry.end() || clip == entry.end() || !music->is_string() ||
        !clip->is_string()) {
      engine::Log::Error("{}: each pair needs \"backgroundAudio\" and \"audioClip\" clip names", path);
      continue;
    }
    DependentSound pair{GameSounds::Get(music->get<std::string>()), GameSounds::Get(clip->get<std::string>())};
    if (pair.backgroundAudio && pair.audioClip) asset->sounds.push_back(std::move(pair));
  }
  return asset;
}
