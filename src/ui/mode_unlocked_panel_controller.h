#pragma once
// The panel announcing a newly opened mode (spawned by the win panel when its bar fills). Its
// button leads to the main menu; back fades it out once it is fully shown.
#include "core/game_mode.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Text;
}
class CanvasPanelAnimation;

class ModeUnlockedPanelController : public engine::Component {
 public:
  GameMode gameMode = GameMode::Bombs;
  engine::Ref<engine::Text> gameModeName;  // may be absent
  engine::Ref<CanvasPanelAnimation> panelAnimation;

  void Awake() override;
  void Start() override;
  void OnGoToModeButtonPressed();
  void OnBackAction();
};
