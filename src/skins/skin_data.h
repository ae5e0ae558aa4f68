#pragma once
// One entry of the skin catalogue.
#include <memory>
#include <string>

#include "engine/assets/asset_handle.h"
#include "engine/render/rig_atlas.h"

// A skin is a rig atlas: pieces with the same names as the character's parts.
using SkinAtlas = engine::RigAtlas;

struct SkinData {
  std::string name;  // display name; also the chest prize's description
  std::string id;    // what the save file keeps
  std::string unlockedIcon;
  std::string lockedIcon;
  engine::AssetReference skinAtlas;        // the normal look, loaded on demand
  engine::AssetReference skinAtlasBeaten;  // the same skin beaten up
  bool isDefault = false;
  bool isUnlocked = false;  // derived from the player record at start-up
};
