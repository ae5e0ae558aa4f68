#pragma once
// Which levels open with a tutorial card: a table of (mode, world, level, card). When a level
// starts, the first matching row's card is shown over it.
#include <vector>

#include "core/game_mode.h"
#include "engine/assets/template_ref.h"
#include "engine/object/component.h"

struct TutorialData {
  GameMode gameMode = GameMode::Non;
  int worldId = 0;
  int levelId = 0;
  engine::TemplateRef tutorialObject;
};

class TutorialsController : public engine::Component {
 public:
  std::vector<TutorialData> tutorials;

  void OnEnable() override;
  void OnDisable() override;
  // The first row for that level, or null.
  const TutorialData* CheckActiveTutorials(GameMode mode, int worldId, int levelId) const;

 private:
  void OnGameStarted(GameMode mode, int worldId, int levelId);
};
