#pragma once
// Makes the end-of-level panels for the level controller: the two lose panels, the win panel at
// the end of a world and the pop-up announcing new levels. A panel whose template is not set is
// skipped silently.
#include "core/lose_type.h"
#include "engine/assets/template_ref.h"
#include "engine/object/component.h"

class EndPanelsFactory : public engine::Component {
 public:
  engine::TemplateRef losePanelTarvekDead;
  engine::TemplateRef losePanelHostageDead;
  engine::TemplateRef winPanelPrefab;
  engine::TemplateRef newLevelsSoonAsset;

  // Each returns the panel's root, or null when its template is unset or could not be built.
  engine::GameObject* CreateLosePanel(LoseType type, int worldId);
  engine::GameObject* CreateWinPanel(int worldId, int coins, int skulls);
  engine::GameObject* CreateNewLevelsSoonPanel();
};
