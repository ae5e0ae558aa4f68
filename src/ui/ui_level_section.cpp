/*
 * Fills one world's section of the picker. Initialize writes the heading, has SizePool bring the
 * number of active slots to the world's level count, then hands each slot its level, its progress
 * and the world's visuals. Surplus slots are switched off and kept for a later call.
 */
#include "ui/ui_level_section.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "levels/game_mode_data.h"
#include "levels/game_progress.h"
#include "localisation/get_translated_text.h"
#include "ui/ui_level_tile_container.h"

void UI_LevelSection::Initialize(const WorldData& world, IGameModeData* mode) {
  worldVisuals = WorldsVisuals::Load().GetVisuals(world.worldId);
  modeData = mode;
  worldData = world;
  if (sectionName) sectionName->SetPanelText(world.worldName);
  if (worldIdText) worldIdText->text = std::to_string(world.worldId);
  // Without a mode the heading is still written, but the slots stay as they were.
  if (!mode) return;

  std::vector<LevelData> levels = mode->GetWorldLevels(world.worldId);
  GameProgress* progress = GameProgress::instance();
  // With no progress record, every level of the world is shown as locked.
  GameModeProgress* record = progress ? progress->GetProgress(mode->Mode()) : nullptr;
  SizePool(static_cast<int>(levels.size()));
  for (size_t i = 0; i < levels.size(); ++i) {
    UI_LevelTileContainer* slot = tilesPool[i].get();
    if (!slot) continue;
    // Asking for a level that has no record yet creates a locked one.
    LevelProgress status = record ? record->GetLevelStatus(levels[i].AbsoluteLevelId())
                                  : LevelProgress::WithLock(levels[i].AbsoluteLevelId(), true);
    slot->InitializeAsNormal(levels[i], status, worldVisuals);
  }
  // Laid out at once, so that height() can be read right after this call.
  if (auto* self = gameObject()->GetComponent<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(self);
}

float UI_LevelSection::height() const {
  auto* self = gameObject()->GetComponent<engine::RectTransform>();
  return self ? self->rect().height : 0.0f;
}

void UI_LevelSection::SizePool(int count) {
  engine::Transform* holder = buttonsHolder ? buttonsHolder->transform() : transform();
  while (static_cast<int>(tilesPool.size()) < count) {
    engine::GameObject* made = slotTemplate.IsSet() ? slotTemplate.Instantiate(holder) : nullptr;
    // A slot that could not be made still takes an entry, as null. The loop relies on this: with
    // an unset template the pool would otherwise never reach count. Users of tilesPool must
    // therefore check each entry.
    tilesPool.emplace_back(made ? made->GetComponent<UI_LevelTileContainer>() : nullptr);
  }
  // Going from 10 levels to 7 switches off slots 7 to 9; the next loop then starts at 10 and does
  // nothing.
  for (size_t i = static_cast<size_t>(count); i < tilesPool.size(); ++i)
    if (tilesPool[i]) tilesPool[i]->gameObject()->SetActive(false);
  // Slots below the earlier count are already active. Going from 7 back to 10 switches on slots 7
  // to 9.
  for (int i = activeTilesCount; i < count; ++i)
    if (tilesPool[static_cast<size_t>(i)]) tilesPool[static_cast<size_t>(i)]->gameObject()->SetActive(true);
  activeTilesCount = count;
}
