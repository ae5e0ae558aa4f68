/*
 * Fills a slot with a single level tile. Both initialisers go through Fill and differ only in the
 * template; Fill removes the slot's children, instantiates the tile and passes it the level's ids,
 * score and lock.
 */
#include "ui/ui_level_tile_container.h"

#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "levels/level_data.h"
#include "levels/level_progress.h"
#include "ui/ui_level_tile.h"

void UI_LevelTileContainer::InitializeAsNormal(const LevelData& level, const LevelProgress& status,
                                               const WorldVisuals& visuals) {
  Fill(normalTile, level, status, visuals);
}

void UI_LevelTileContainer::InitializeAsGate(const LevelData& level, const LevelProgress& status,
                                             const WorldVisuals& visuals) {
  Fill(gateTile, level, status, visuals);
}

UI_LevelTile* UI_LevelTileContainer::tile() const {
  // After a refill the old tile can still be among the children while it waits for destruction, so
  // such children are skipped and the new tile is returned.
  for (engine::Transform* child : transform()->children())
    if (!child->gameObject()->IsBeingDestroyed())
      if (auto* t = child->gameObject()->GetComponent<UI_LevelTile>()) return t;
  return nullptr;
}

void UI_LevelTileContainer::Fill(const engine::TemplateRef& tileTemplate, const LevelData& level,
                                 const LevelProgress& status, const WorldVisuals& visuals) {
  // Works on a copy of the child list, since destroying children may change the list being walked.
  std::vector<engine::Transform*> old(transform()->children().begin(), transform()->children().end());
  for (engine::Transform* child : old) engine::Destroy(child->gameObject());
  // The old tile is already on its way out here, so an unset template leaves the slot empty.
  engine::GameObject* made = tileTemplate.IsSet() ? tileTemplate.Instantiate(transform()) : nullptr;
  auto* view = made ? made->GetComponent<UI_LevelTile>() : nullptr;
  if (!view) return;
  made->SetName("Level" + std::to_string(level.AbsoluteLevelId()));  // readable in traces
  // UnlockAll opens only the displayed tile; the stored progress keeps its lock.
  view->Initialize(level.LevelId(), level.AbsoluteLevelId(), status.levelScore, status.isLocked && !Globals::UnlockAll,
                   visuals);
}
