/*
 * Loads the authored looks and picks one by kind, look type and world. Load parses a JSON file
 * into an EnemyAtlasesList and caches it; GetEnemySkinAtlas then finds the kind and hands over to
 * GetAtlas, which uses the world only for the regular and beaten looks. An entry with an unknown
 * kind is logged and skipped, and the rest of the file still loads.
 */
#include "enemies/enemy_atlas.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/core/json_read.h"

namespace {

// World ids count from 1; a world past the end of the list starts the list again.
std::shared_ptr<const SkinAtlas> PickForWorld(const std::vector<std::shared_ptr<const SkinAtlas>>& list, int worldId) {
  // Also keeps the modulo below from dividing by zero.
  if (list.empty()) return nullptr;
  int n = static_cast<int>(list.size());
  // With three atlases, world 4 gives 3 % 3 = 0, the first again. World 0 gives -1, since C++
  // keeps the sign, and the next line turns that into 2, the last.
  int index = (worldId - 1) % n;
  if (index < 0) index += n;  // a world id of 0 or less still picks a real atlas
  return list[static_cast<size_t>(index)];
}

// Far above anything authored; a longer list is refused as damaged.
constexpr std::size_t kMaxAtlasSets = 100;

std::shared_ptr<const SkinAtlas> LoadAtlas(engine::JsonReader& reader, const nlohmann::json& entry, const char* key) {
  std::string name;
  return reader.Read(entry, key, name) ? engine::RigAtlas::Load(name) : nullptr;
}

void LoadAtlases(engine::JsonReader& reader, const nlohmann::json& entry, const char* key,
                 std::vector<std::shared_ptr<const SkinAtlas>>& out) {
  std::vector<std::string> names;
  reader.Read(entry, key, names);
  // A name that fails to load leaves no gap, so later atlases move up: if the second of three
  // fails, world 2 gets the third.
  for (const std::string& name : names)
    if (auto loaded = engine::RigAtlas::Load(name)) out.push_back(std::move(loaded));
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
  // Reached only by a value outside the four enumerators, since each case above returns.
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
  // The root directory is part of the key, so a list read under one root is not returned after the
  // root changes.
  const std::string key = engine::Resources::RootDir() + "/" + path;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto j = engine::Resources::LoadJson(path);
  // Failures are not cached, so the next call tries the file again.
  if (!j) return nullptr;
  engine::JsonReader reader(path, engine::LogLevel::Error);
  const nlohmann::json* list = reader.IsObject(*j) ? reader.Array(*j, "enemyAtlases", true, kMaxAtlasSets) : nullptr;
  if (!list) return nullptr;
  static const std::map<std::string, EnemyType> kinds = {
      {"Default", EnemyType::Default}, {"Hugger", EnemyType::Hugger}, {"Hostage", EnemyType::Hostage}};
  auto out = std::make_shared<EnemyAtlasesList>();
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    engine::JsonReader::Scope scope(reader, fmt::format("enemyAtlases[{}]", i));
    if (!reader.IsObject(entry)) continue;
    EnemyAtlas atlas;
    // Stands when the entry gives no enemyType.
    std::string kind = "Default";
    reader.Read(entry, "enemyType", kind);
    auto found = kinds.find(kind);
    if (found == kinds.end()) {
      reader.Error("enemyType", fmt::format("unknown enemy type '{}'", kind));
      continue;
    }
    atlas.enemyType = found->second;
    LoadAtlases(reader, entry, "regularAtlasses", atlas.regularAtlasses);
    LoadAtlases(reader, entry, "beatenAtlasses", atlas.beatenAtlasses);
    atlas.burnedAtlas = LoadAtlas(reader, entry, "burnedAtlas");
    atlas.electrocutedAtlas = LoadAtlas(reader, entry, "electrocutedAtlas");
    // Only logged: the entry is still added, and its other looks remain usable while a Default
    // request returns null.
    if (atlas.regularAtlasses.empty())
      reader.Error("regularAtlasses", fmt::format("the {} looks have no regular atlas", kind));
    out->enemyAtlases.push_back(std::move(atlas));
  }
  // Stored even if some entries were skipped, so their errors are logged on the first load only.
  cache[key] = out;
  return out;
}
