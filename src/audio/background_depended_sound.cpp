/*
 * Loads pairs of music and matching clip from JSON and finds the clip for a given piece. Names are
 * resolved to clips at load time, so a lookup compares clip references rather than strings.
 */
#include "audio/background_depended_sound.h"

#include <string>

#include "audio/game_sounds.h"
#include "engine/assets/resources.h"
#include "engine/core/json_read.h"

namespace {

// Far above anything authored; a longer list is refused as damaged.
constexpr std::size_t kMaxPairs = 1000;

}  // namespace

// The first match wins, so a later pair for the same music is never reached.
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
  engine::JsonReader reader(path, engine::LogLevel::Error);
  const nlohmann::json* list = reader.IsObject(*json) ? reader.Array(*json, "sounds", true, kMaxPairs) : nullptr;
  if (!list) return nullptr;
  auto asset = std::make_shared<BackgroundDependedSound>();
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    // Adds the entry's position, such as sounds[2], to messages logged while it is read.
    engine::JsonReader::Scope scope(reader, fmt::format("sounds[{}]", i));
    std::string music, clip;
    // A malformed entry is skipped and the others still load.
    if (!reader.IsObject(entry) || !reader.Read(entry, "backgroundAudio", music, true) ||
        !reader.Read(entry, "audioClip", clip, true))
      continue;
    // Looking up a music name can make that piece, as music is otherwise created only when first
    // asked for.
    DependentSound pair{GameSounds::Get(music), GameSounds::Get(clip)};
    if (pair.backgroundAudio && pair.audioClip) asset->sounds.push_back(std::move(pair));
  }
  return asset;
}
