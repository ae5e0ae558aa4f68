/*
 * Builds the scroll list of a mode's worlds, slides the picker in and out, and starts the level
 * that a tile reports. InitializeLevelPicker fills the list and sets the scroll position, while
 * Start only places the panels off screen and tweens them in. Scroll changes arrive through
 * OnScrolled and bring up the more-levels panel near the bottom. Leaving, by button or back
 * action, ends in ExitLvlPicker, which plays the reverse tweens and destroys the object after a
 * delay.
 */
#include "ui/ui_level_picker.h"

#include "core/gameplay_helper.h"
#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "levels/game_mode_data_manager.h"
#include "levels/game_progress.h"
#include "levels/level_data.h"
#include "ui/back_manager.h"
#include "ui/screen_reference_width.h"
#include "ui/ui_level_section.h"
#include "ui/ui_tweens.h"

namespace {
constexpr float kNearBottom = 0.05f;
}

void UI_LevelPicker::Awake() {
  if (BackManager* back = BackManager::instance()) back->RegisterObject(this);
  if (scroll) scroll->onValueChanged.Subscribe(this, &UI_LevelPicker::OnScrolled);
}

void UI_LevelPicker::OnDestroy() {
  if (BackManager* back = BackManager::Existing()) back->UnregisterObject(this);
}

// Call it once per picker: sections are appended to sectionList, and those of an earlier call
// would stay. An unknown mode leaves the list empty.
void UI_LevelPicker::InitializeLevelPicker(GameMode mode) {
  GameModeDataManager* modes = GameModeDataManager::instance();
  selectedModeData = modes ? modes->GetGameModeData(mode) : nullptr;
  if (!selectedModeData) return;
  GameProgress* progress = GameProgress::instance();
  GameModeProgress* record = progress ? progress->GetProgress(mode) : nullptr;
  // Null without a progress record, or when the mode has no level with that id; both cases open
  // the list at its last world.
  std::shared_ptr<LevelData> current =
      record ? selectedModeData->GetLevel(record->LastUnlockedLevel().absoluteLevelId) : nullptr;

  worlds = selectedModeData->GetWorlds();
  sectionsCount = static_cast<int>(worlds.size());
  // Past the authored levels the list stands at its last world.
  const int currentWorld = current ? current->WorldId() : sectionsCount;
  engine::Transform* line = UI_LevelsVerticalLine ? UI_LevelsVerticalLine->transform() : transform();
  for (const WorldData& world : worlds) {
    engine::GameObject* made = sectionTemplate.IsSet() ? sectionTemplate.Instantiate(line) : nullptr;
    auto* section = made ? made->GetComponent<UI_LevelSection>() : nullptr;
    // A section that could not be made is skipped, so sectionList can be shorter than worlds,
    // while sectionsCount still counts the worlds.
    if (!section) continue;
    section->Initialize(world, selectedModeData);
    sectionList.emplace_back(section);
  }
  if (currentWorld == sectionsCount) ShowMoreLevelsPanel();
  // Done before the scroll position is set, so that the new sections' heights already count in the
  // scroll range.
  RebuildLayout();
  // Position 1 is the top and 0 the bottom: of five worlds, world 3 gives 1 - 2/4 = 0.5 and world
  // 5 gives 0. Sections are treated as evenly spaced, whatever their heights. World 1 needs no
  // move, and the count check keeps a single world from dividing by zero.
  if (currentWorld != 1 && sectionsCount > 1 && scroll)
    scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(currentWorld - 1) / static_cast<float>(sectionsCount - 1));
}

void UI_LevelPicker::Start() {
  // Kept in a field because ExitLvlPicker slides the content back out by the same width.
  ScreenWidth = ScreenWidthInReferenceUnits(gameObject());
  if (ShadowPanel) ShadowPanel->alpha = 0.0f;
  if (ScalableContent) ScalableContent->anchoredPosition.x = ScreenWidth;
  if (TopPanel) TopPanel->anchoredPosition.y = kTopPanelHiddenY;
  RebuildLayout();
  if (ShadowPanel) UiTweens::Alpha(ShadowPanel.get(), 1.0f, 0.4f, this).SetEase(engine::Ease::Linear);
  if (TopPanel) UiTweens::Anchored(TopPanel.get(), 1, 0.0f, 0.3f, this).SetEase(engine::Ease::OutCubic);
  if (ScalableContent) UiTweens::Anchored(ScalableContent.get(), 0, 0.0f, 0.4f, this).SetEase(engine::Ease::OutQuad);
}

// One section per world stands in the list at all times, so reaching the bottom can only mean
// the last world: the more-levels panel follows it (made once, then reused).
void UI_LevelPicker::PositionChanged() {
  if (!scroll || sectionList.empty()) return;
  if (scroll->verticalNormalizedPosition() >= kNearBottom) return;
  // World ids are taken to run from 1 to the number of worlds, so with five worlds the last
  // section must have id 5 for the panel to appear.
  const UI_LevelSection* last = sectionList.back().get();
  if (last && last->worldId() == static_cast<int>(worlds.size())) ShowMoreLevelsPanel();
}

void UI_LevelPicker::ShowMoreLevelsPanel() {
  engine::Transform* line = UI_LevelsVerticalLine ? UI_LevelsVerticalLine->transform() : transform();
  // The first call instantiates the panel under the list; later calls only move it to the end and
  // switch it on. If the template is unset, nothing is shown.
  if (!moreLevelsPanel) {
    if (!moreLevelsTemplate.IsSet()) return;
    moreLevelsPanel = moreLevelsTemplate.Instantiate(line);
    if (moreLevelsPanel) RebuildLayout();
    return;
  }
  // Scrolling near the bottom calls this again and again, so a panel already up must not cause
  // another layout pass.
  if (moreLevelsPanel->activeSelf()) return;
  moreLevelsPanel->transform()->SetAsLastSibling();
  moreLevelsPanel->SetActive(true);
  RebuildLayout();
}

void UI_LevelPicker::RebuildLayout() {
  if (auto* self = gameObject()->GetComponent<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(self);
  if (UI_LevelsVerticalLine) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(UI_LevelsVerticalLine.get());
}

void UI_LevelPicker::ExitLvlPicker() {
  if (exiting_) return;
  // Set for good: a second call would start the tweens again and schedule another destroy.
  exiting_ = true;
  if (ShadowPanel) UiTweens::Alpha(ShadowPanel.get(), 0.0f, 0.2f, this).SetEase(engine::Ease::Linear).SetDelay(0.1f);
  if (TopPanel) UiTweens::Anchored(TopPanel.get(), 1, kTopPanelHiddenY, 0.3f, this).SetEase(engine::Ease::OutCubic);
  if (ScalableContent)
    UiTweens::Anchored(ScalableContent.get(), 0, ScreenWidth, 0.2f, this).SetEase(engine::Ease::OutQuad);
  // The delay covers the longest exit tweens: the shadow takes 0.1 + 0.2 = 0.3 s and the top panel
  // 0.3 s. Lengthen kDestroyDelay along with them, or they are cut off.
  engine::Destroy(gameObject(), kDestroyDelay);
}

void UI_LevelPicker::OnBackAction() {
  // Unregistered now and not only in OnDestroy, so the picker is off the back list while its exit
  // still plays.
  if (BackManager* back = BackManager::Existing()) back->UnregisterObject(this);
  ExitLvlPicker();
}

void UI_LevelPicker::OnLevelSelected(int levelId) {
  if (!selectedModeData) return;
  // levelId is the absolute id passed by the tile, not the number within its world. The game data
  // is set before the load, so that the game room finds it ready.
  GameplayHelper::InitializeGameData(selectedModeData->Mode(), levelId);
  LoadingCanvasController::LoadScene(Scenes::GAME_ROOM);
}
