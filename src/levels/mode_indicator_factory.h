#pragma once
// Puts the mode's own indicator (its weapon badge) into the game room's interface.
#include <vector>

#include "core/game_mode.h"
#include "engine/assets/template_ref.h"
#include "engine/object/component.h"

struct ModeIndicatorPrefab {
  GameMode mode = GameMode::Non;
  engine::TemplateRef prefab;
};

class ModeIndicatorFactory : public engine::Component {
 public:
  std::vector<ModeIndicatorPrefab> modesIndicatorsPrefabs;
  void Start() override;
};
