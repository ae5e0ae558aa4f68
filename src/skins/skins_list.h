#pragma once
// The skin catalogue, read once from "SkinsList", with the burned and electrocuted looks that
// every skin shares.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "skins/skin_data.h"

class SkinsList {
 public:
  static constexpr const char* RESOURCE_PATH = "SkinsList";
  // Far above the catalogue's size; a longer list is refused as damaged.
  static constexpr std::size_t kMaxSkins = 1000;

  std::shared_ptr<const SkinAtlas> BurnedSkinAtlas;
  std::shared_ptr<const SkinAtlas> ElectrocutedSkinAtlas;

  SkinData& operator[](int index) { return skins_[static_cast<size_t>(index)]; }
  int Count() const { return static_cast<int>(skins_.size()); }
  std::vector<SkinData>::iterator begin() { return skins_.begin(); }
  std::vector<SkinData>::iterator end() { return skins_.end(); }

  SkinData* Find(const std::string& skinId);
  bool Exists(const std::string& skinId) { return Find(skinId) != nullptr; }
  SkinData* GetDefault();
  std::vector<SkinData*> GetLockedSkins();

  // The catalogue at RESOURCE_PATH; an empty catalogue (logged) when it is missing or bad.
  static SkinsList Load();
  void Add(SkinData skin) { skins_.push_back(std::move(skin)); }

 private:
  std::vector<SkinData> skins_;
};
