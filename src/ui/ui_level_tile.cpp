/*
 * Shows one level button from the values its container passes in, and reports a press to the
 * picker above it in the hierarchy. Initialize stores the values and calls Draw, which works from
 * the fields alone and so can be called again after they change.
 */
#include "ui/ui_level_tile.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/ui_level_picker.h"

void UI_LevelTile::Initialize(int level, int absoluteLevel, int bestScore, bool locked, const WorldVisuals&) {
  levelId = level;
  absoluteLevelId = absoluteLevel;
  score = bestScore;
  isLocked = locked;
  Draw();
}

void UI_LevelTile::Draw() {
  if (LevelNumber) LevelNumber->text = std::to_string(absoluteLevelId);
  if (LockedTile) LockedTile->SetActive(isLocked);
  if (NormalTile) NormalTile->gameObject()->SetActive(!isLocked);
  // A locked tile leaves the number's colour untouched.
  if (isLocked) {
    if (LockImage) LockImage->color = {0, 0, 0, 1};
    return;
  }
  if (!LevelNumber) return;
  // Scores 1 and 2 keep this colour; 0 and 3 replace it below.
  LevelNumber->color = BasicColor;
  if (score == 0) LevelNumber->color = UnlockedColor;
  if (score == 3) LevelNumber->color = FullStarColor;
}

void UI_LevelTile::OnLevelPressed() {
  // The lock overlay is what keeps a closed level from being pressed; the handler starts any.
  if (auto* picker = gameObject()->GetComponentInParent<UI_LevelPicker>()) picker->OnLevelSelected(absoluteLevelId);
}
