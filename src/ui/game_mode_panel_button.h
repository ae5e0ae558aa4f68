#pragma once
// One mode in the mode panel: open when the stars of every mode reach the mode's price (or with
// the developer's unlock-all), showing the worlds completed; locked, showing the stars missing.
#include <string>

#include "core/game_mode.h"
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

using GameModeEvent = engine::Event<GameMode>;

class GameModePanelButton : public engine::Component {
 public:
  // The mode shown (its data comes from the mode list).
  GameMode gameModeData = GameMode::Non;
  engine::Ref<engine::Image> modeIcon;
  engine::Ref<engine::GameObject> unlockedModePanel;
  engine::Ref<engine::GameObject> lockedModePanel;
  engine::Ref<engine::Text> unlockedModeName;
  engine::Ref<engine::Text> lockedModeName;
  engine::Ref<engine::Text> modeProgressText;
  engine::Ref<engine::Text> unlockModeProgressText;
  engine::Ref<engine::Button> button;
  std::string modeLockedSection = "Modes_ModeLocked";
  GameModeEvent onGameModeSelected;

  void Awake() override;
  void ButtonClicked();
};
