#pragma once
// Dresses an NPC in the look of its kind for a world: normal at start, the death look when it
// dies, and flickering between normal and electrocuted during a shock.
#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_types.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class EnemyAtlasesList;
class SkinElement;

class EnemySkin : public engine::Component {
 public:
  // Authored: the atlas list by resource name (resources/Enemies/<name>.json) and the NPC's kind.
  std::string atlasesList = "EnemyAtlasesList";
  EnemyType enemyType = EnemyType::Default;
  // The skinnable parts; every active SkinElement below when empty at creation (a rig whose
  // pieces have none gets one on each piece).
  std::vector<engine::Ref<SkinElement>> skinElements;

  void Awake() override;
  void SetSkin(EnemyAtlasType skinType, int worldId);

  // The look dressed last, for tests and the debug overlay.
  EnemyAtlasType currentSkin() const { return current_; }
  const std::shared_ptr<const EnemyAtlasesList>& atlases() const { return atlases_; }
  void SetAtlases(std::shared_ptr<const EnemyAtlasesList> list) { atlases_ = std::move(list); }

 private:
  void CollectElements();
  std::shared_ptr<const EnemyAtlasesList> atlases_;
  EnemyAtlasType current_ = EnemyAtlasType::Default;
};
