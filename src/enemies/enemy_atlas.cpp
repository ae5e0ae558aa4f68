#include "enemies/enemy_atlas.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace {

// World ids count from 1; a world past the end of the list starts the list again.
std::shared_ptr<const SkinAtlas> PickForWorld(const std::vector<std::shared_ptr<const SkinAtlas>>& list, int worldId) {
  if (list.empty()) return nullptr;
  int n = static_cast<int>(list.size());
  int index = (worldId - 1) % n;
  if (index < 0) index += n;  // a world id of 0 or less still picks a real atlas
  return list[static_cast<size_t>(index)];
}

std::shared_ptr<const SkinAtlas> LoadAtlas(const nlohmann::json& value, const std::string& file) {
  if (!value.is_string()) {
    engine::Log::Error("Enemy atlases '{}': an atlas must be given by name", file);
    return nullptr;
  }
  return engine::RigAtlas::Load(value.get<std::string>());
}

}  // namespace

std::shared_ptr<const SkinAtlas> EnemyAtlas::GetAtlas(EnemyAtlasType type, int worldId) const {
  switch (type) {
    case EnemyAtlasType::Default:
      return PickForWorld(regularAtlasses, worldId);
    case EnemyAtlasType::Beaten:
      return PickForWorld(beatenAtlasses, worldId);
    case EnemyAtlasType::Electrocuted:
      return electrocutedAtlas;
    case EnemyAtlasType::Burned:
      return burnedAtlas;
  }
  return regularAtlasses.empty() ? nullptr : regularAtlasses.front();
}

std::shared_ptr<const SkinAtlas> EnemyAtlasesList::GetEnemySkinAtlas(EnemyType kind, EnemyAtlasType type,
                                                                     int worldId) const {
  for (const EnemyAtlas& atlas : enemyAtlases)
    if (atlas.enemyType == kind) return atlas.GetAtlas(type, worldId);
  return nullptr;
}

std::shared_ptr<const EnemyAtlasesList> EnemyAtlasesList::Load(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const EnemyAtlasesList>> cache;
  const std::string path = "Enemies/" + name;
  const std::string key = engine::Resources::RootDir() + "/" + path;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto j = engine::Resources::LoadJson(path);
  if (!j) return nullptr;
  const nlohmann::json* list = j->is_object() && j->contains("enemyAtlases") ? &(*j)["enemyAtlases"] : nullptr;
  if (!list || !list->is_array()) {
    engine::Log::Error("Enemy atlases '{}': expected {{\"enemyAtlases\": [...]}}", name);
    return nullptr;
  }
  static const std::map<std::string, EnemyType> kinds = {
      {"Default", EnemyType::Default}, {"Hugger", EnemyType::Hugger}, {"Hostage", EnemyType::Hostage}};
  auto out = std::make_shared<EnemyAtlasesList>();
  for (const auto& entry : *list) {
    if (!entry.is_object()) continue;
    EnemyAtlas atlas;
    std::string kind = entry.value("enemyType", std::string("Default"));
    auto found = kinds.find(kind);
    if (found == kinds.end()) {
      engine::Log::Error("Enemy atlases '{}': unknown enemy type '{}'", name, kind);
      continue;
    }
    atlas.enemyType = found->second;
    for (const char* field : {"regularAtlasses", "beatenAtlasses"}) {
      auto& target = std::string_view(field) == "regularAtlasses" ? atlas.regularAtlasses : atlas.beatenAtlasses;
      if (!entry.contains(field)) continue;
      for (const auto& a : entry[field])
        if (auto loaded = LoadAtlas(a, name)) target.push_back(loaded);
    }
    if (entry.contains("burnedAtlas")) atlas.burnedAtlas = LoadAtlas(entry["burnedAtlas"], name);
    if (entry.contains("electrocutedAtlas")) atlas.electrocutedAtlas = LoadAtlas(entry["electrocutedAtlas"], name);
    if (atlas.regularAtlasses.empty())
      engine::Log::Error("Enemy atlases '{}': the {} looks have no regular atlas", name, kind);
    out->enemyAtlases.push_back(std::move(atlas));
  }
  cache[key] = out;
  return out;
}
