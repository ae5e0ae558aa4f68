#pragma once
// The level picker: every level of a mode, world by world, in a vertical scroll list that opens
// at the world of the mode's last unlocked level. A tile starts its level; after the last world
// a panel announces that more levels are coming.
#include <vector>

#include "core/game_mode.h"
#include "engine/assets/template_ref.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "levels/world_data.h"
#include "ui/i_back_action.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine
class IGameModeData;
class UI_LevelSection;

class UI_LevelPicker : public engine::Component, public IBackAction {
 public:
  static constexpr float kDestroyDelay = 0.3f;
  static constexpr float kTopPanelHiddenY = 250.0f;

  engine::TemplateRef sectionTemplate;
  engine::TemplateRef moreLevelsTemplate;
  engine::Ref<engine::RectTransform> UI_LevelsVerticalLine;
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::CanvasGroup> ShadowPanel;
  engine::Ref<engine::RectTransform> ScalableContent;
  engine::Ref<engine::RectTransform> TopPanel;

  std::vector<engine::Ref<UI_LevelSection>> sectionList;
  int sectionsCount = 0;
  std::vector<WorldData> worlds;
  engine::Ref<engine::GameObject> moreLevelsPanel;
  IGameModeData* selectedModeData = nullptr;  // owned by the mode list
  float ScreenWidth = 1080.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitializeLevelPicker(GameMode mode);
  void PositionChanged();
  void ExitLvlPicker();
  void OnBackAction() override;
  void OnLevelSelected(int levelId);

 private:
  void OnScrolled(engine::Vec2) { PositionChanged(); }
  void ShowMoreLevelsPanel();
  void RebuildLayout();
  bool exiting_ = false;
};
