#include "skins/skins_list.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

SkinData* SkinsList::Find(const std::string& skinId) {
  for (auto& s : skins_)
    if (s.id == skinId) return &s;
  return nullptr;
}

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

SkinsList SkinsList::Load() {
  SkinsList list;
  auto j = engine::Resources::LoadJson(RESOURCE_PATH);
  if (!j || !j->is_object()) {
    engine::Log::Error("The skin catalogue '{}' is missing or not an object", RESOURCE_PATH);
    return list;
  }
  list.BurnedSkinAtlas = SkinAtlas::Load(j->value("BurnedSkinAtlas", ""));
  list.ElectrocutedSkinAtlas = SkinAtlas::Load(j->value("ElectrocutedSkinAtlas", ""));
  auto skins = j->find("skins");
  if (skins == j->end() || !skins->is_array()) {
    engine::Log::Error("The skin catalogue '{}' has no 'skins' list", RESOURCE_PATH);
    return list;
  }
  for (size_t i = 0; i < skins->size(); ++i) {
    const auto& e = (*skins)[i];
    if (!e.is_object() || !e.contains("id") || !e["id"].is_string()) {
      engine::Log::Error("The skin catalogue '{}': entry {} has no id", RESOURCE_PATH, i);
      continue;
    }
    SkinData s;
    s.id = e["id"].get<std::string>();
    s.name = e.value("name", s.id);
    s.unlockedIcon = e.value("unlockedIcon", "");
    s.lockedIcon = e.value("lockedIcon", "");
    s.skinAtlas.path = e.value("skinAtlas", "");
    s.skinAtlasBeaten.path = e.value("skinAtlasBeaten", "");
    s.isDefault = e.value("isDefault", false);
    list.skins_.push_back(std::move(s));
  }
  return list;
}
