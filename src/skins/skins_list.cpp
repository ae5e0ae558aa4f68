/*
 * Reads the skin catalogue from JSON and answers lookups over it. Load leaves isUnlocked false for
 * the owner of the list to fill in from the player record. The lookups scan in catalogue order and
 * return pointers into skins_, which Add can invalidate when the vector grows.
 */
#include "skins/skins_list.h"

#include "engine/assets/resources.h"
#include "engine/core/json_read.h"

SkinData* SkinsList::Find(const std::string& skinId) {
  for (auto& s : skins_)
    if (s.id == skinId) return &s;
  return nullptr;
}

// When several entries are marked default, the first one wins; null when none is.
SkinData* SkinsList::GetDefault() {
  for (auto& s : skins_)
    if (s.isDefault) return &s;
  return nullptr;
}

std::vector<SkinData*> SkinsList::GetLockedSkins() {
  std::vector<SkinData*> locked;
  for (auto& s : skins_)
    if (!s.isUnlocked) locked.push_back(&s);
  return locked;
}

namespace {

// An atlas named in the catalogue; an empty name leaves the look unset.
std::shared_ptr<const SkinAtlas> LoadAtlas(engine::JsonReader& reader, const nlohmann::json& j, const char* key) {
  std::string name;
  reader.Read(j, key, name);
  return name.empty() ? nullptr : SkinAtlas::Load(name);
}

}  // namespace

SkinsList SkinsList::Load() {
  SkinsList list;
  auto j = engine::Resources::LoadJson(RESOURCE_PATH);
  engine::JsonReader reader(RESOURCE_PATH, engine::LogLevel::Error);
  if (!j || !reader.IsObject(*j)) return list;
  list.BurnedSkinAtlas = LoadAtlas(reader, *j, "BurnedSkinAtlas");
  list.ElectrocutedSkinAtlas = LoadAtlas(reader, *j, "ElectrocutedSkinAtlas");
  // The shared atlases are read before this, so a missing or refused skins array still returns a
  // list that has them.
  const nlohmann::json* skins = reader.Array(*j, "skins", true, kMaxSkins);
  if (!skins) return list;
  for (size_t i = 0; i < skins->size(); ++i) {
    const auto& e = (*skins)[i];
    engine::JsonReader::Scope scope(reader, fmt::format("skins[{}]", i));
    SkinData s;
    // A skin without an id cannot be equipped or saved: it is left out.
    if (!reader.IsObject(e) || !reader.Read(e, "id", s.id, true) || s.id.empty()) continue;
    // The id serves as the display name unless the entry gives its own.
    s.name = s.id;
    reader.Read(e, "name", s.name);
    reader.Read(e, "unlockedIcon", s.unlockedIcon);
    reader.Read(e, "lockedIcon", s.lockedIcon);
    reader.Read(e, "skinAtlas", s.skinAtlas.path);
    reader.Read(e, "skinAtlasBeaten", s.skinAtlasBeaten.path);
    reader.Read(e, "isDefault", s.isDefault);
    list.skins_.push_back(std::move(s));
  }
  return list;
}
