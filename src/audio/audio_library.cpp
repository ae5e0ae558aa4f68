/*
 * Builds a clip list from a JSON resource by looking each name up among the game's sounds, and
 * draws random clips from it.
 */
#include "audio/audio_library.h"

#include <string>
#include <vector>

#include "audio/game_sounds.h"
#include "engine/assets/resources.h"
#include "engine/core/json_read.h"
#include "engine/core/random.h"

engine::ClipRef AudioLibrary::GetRandomClip() const {
  if (clips.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: three clips give indexes 0 to 2.
  return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

std::shared_ptr<const AudioLibrary> AudioLibrary::Load(std::string_view name) {
  std::string path = "Audio/" + std::string(name);
  auto json = engine::Resources::LoadJson(path);
  if (!json) return nullptr;
  engine::JsonReader reader(path, engine::LogLevel::Error);
  std::vector<std::string> names;
  if (!reader.IsObject(*json) || !reader.Read(*json, "clips", names, true)) return nullptr;
  auto library = std::make_shared<AudioLibrary>();
  // A name listed twice is added twice and so drawn twice as often. If no name is known, the
  // library is still returned, but empty.
  for (const std::string& name : names)
    if (engine::ClipRef clip = GameSounds::Get(name)) library->clips.push_back(std::move(clip));
  return library;
}
