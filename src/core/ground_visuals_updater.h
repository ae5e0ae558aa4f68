#pragma once
// On a ground shape: draws it with the current world's ground profile.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteShapeRenderer;
}
class WorldsVisuals;

class GroundVisualsUpdater : public engine::Component {
 public:
  const WorldsVisuals* worldsVisuals = nullptr;          // the authored list when unset
  engine::Ref<engine::SpriteShapeRenderer> spriteShape;  // its own when unset

  void Start() override;
};
