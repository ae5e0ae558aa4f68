/*
 * Fills one mode's button, in Awake, from the mode's data and the player's progress, and raises
 * the mode when clicked. The stars are compared with the price, one of the two panels is shown,
 * and then either the mode's own stars or the missing number is written. Without data or progress
 * nothing is touched.
 */
#include "ui/game_mode_panel_button.h"

#include <string>

#include "core/globals.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/game_mode_data_manager.h"
#include "levels/game_progress.h"
#include "localisation/language_controller.h"

namespace {
std::string Localised(const std::string& key) {
  LanguageController* texts = LanguageController::instance();
  // With no language controller the key itself is shown rather than an empty label.
  return texts ? texts->GetString(key) : key;
}
}  // namespace

void GameModePanelButton::Awake() {
  GameModeDataManager* modes = GameModeDataManager::instance();
  GameProgress* progress = GameProgress::instance();
  IGameModeData* data = modes ? modes->GetGameModeData(gameModeData) : nullptr;
  if (!data || !progress) return;
  const int stars = progress->AcquiredStarsCount();
  const int needed = data->UnlockStars();
  // Reaching the price exactly is enough: 30 stars open a mode that costs 30.
  const bool unlocked = stars >= needed || Globals::UnlockAll;

  if (modeIcon) modeIcon->sprite = data->ModeIcons().GetIcon(unlocked);
  const std::string name = Localised(data->ModeNameSection());
  if (unlockedModeName) unlockedModeName->text = name;
  if (lockedModeName) lockedModeName->text = name;
  if (unlockedModePanel) unlockedModePanel->SetActive(unlocked);
  if (lockedModePanel) lockedModePanel->SetActive(!unlocked);
  if (button) button->SetInteractable(unlocked);

  if (unlocked) {
    GameModeProgress* record = progress->GetProgress(gameModeData);
    // Everything but the progress text is already set by now, so a missing record costs only that
    // text.
    if (!record) return;
    // A mode reached for the first time opens its first level (and the record is written).
    if (!record->IsUnlocked()) record->Unlock();
    if (modeProgressText) modeProgressText->text = std::to_string(record->GetStarsInMode());
  } else if (unlockModeProgressText) {
    LanguageController* texts = LanguageController::instance();
    // Locked means stars < needed, so this is at least 1: 12 stars of 20 give 8.
    std::string missing = std::to_string(needed - stars);
    unlockModeProgressText->text =
        texts ? texts->GetStringFormated(modeLockedSection, {missing}) : modeLockedSection;
  }
}

void GameModePanelButton::ButtonClicked() { onGameModeSelected.Raise(gameModeData); }
