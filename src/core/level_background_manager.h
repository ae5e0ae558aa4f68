#pragma once
// Dresses the game room's backdrop for the current world and scales it to cover the whole view.
#include "engine/assets/asset_handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteRenderer;
}
class WorldsVisuals;

class LevelBackgroundManager : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> backgroundRenderer;  // its own when unset
  const WorldsVisuals* worldsVisuals = nullptr;            // the authored list when unset

  void SetBackground(int worldId);
  void OnDestroy() override;

  // The uniform scale at which a sprite of that size (world units at scale 1) covers a view of
  // that half-height and aspect.
  static float CoverScale(float spriteWidth, float spriteHeight, float halfHeight, float aspect);

 private:
  void Fit();
  engine::AssetHandle backgroundLoad_;
};
