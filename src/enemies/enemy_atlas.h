#pragma once
// The looks of each NPC kind: a normal and a beaten atlas per world (cycling when a mode has
// more worlds than atlases) and one burned and one electrocuted atlas for every world.
//
// Authored as resources/Enemies/<name>.json:
//   {"enemyAtlases": [{"enemyType": "Default",
//                      "regularAtlasses": ["Enemies/Default_World1", ...],
//                      "beatenAtlasses": ["Enemies/Default_World1_Beaten", ...],
//                      "burnedAtlas": "Enemies/Default_Burned",
//                      "electrocutedAtlas": "Enemies/Default_Electrocuted"}]}
// with atlas names as RigAtlas::Load takes them (resources/Rigs/<name>).
#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_types.h"
#include "skins/skin_data.h"

class EnemyAtlas {
 public:
  EnemyType enemyType = EnemyType::Default;
  std::vector<std::shared_ptr<const SkinAtlas>> regularAtlasses;
  std::vector<std::shared_ptr<const SkinAtlas>> beatenAtlasses;
  std::shared_ptr<const SkinAtlas> burnedAtlas;
  std::shared_ptr<const SkinAtlas> electrocutedAtlas;

  // The look for a world (ids from 1). Null when the list it needs is empty.
  std::shared_ptr<const SkinAtlas> GetAtlas(EnemyAtlasType type, int worldId) const;
};

class EnemyAtlasesList {
 public:
  std::vector<EnemyAtlas> enemyAtlases;

  // From the first atlas set of that kind; null when the kind has none.
  std::shared_ptr<const SkinAtlas> GetEnemySkinAtlas(EnemyType kind, EnemyAtlasType type, int worldId) const;

  // resources/Enemies/<name>.json, read once and shared; null (logged) when missing or bad.
  static std::shared_ptr<const EnemyAtlasesList> Load(const std::string& name);
};
