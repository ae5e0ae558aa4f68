/*
 * Builds the row of chests from a list of prizes and then handles it as a group. SpawnChests fills
 * the chests list, which UpdateOpenType and AllChestsOpen walk, so it has to run before either has
 * a chest to work on. The character spawned in Awake is destroyed with this view.
 */
#include "skins/ui_chest_shop.h"

#include <string>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "localisation/get_translated_text.h"
#include "skins/ui_prize_chest.h"
#include "ui/end_panel_entrance.h"

namespace {
constexpr const char* kContinueKey = "ChestShop_Continue";
}

void UI_ChestShop::Awake() { playerRenderPanel = end_panel_entrance::SpawnCharacter(characterPreviewPrefab, gameObject()); }

void UI_ChestShop::OnDestroy() {
  if (engine::GameObject* character = playerRenderPanel.get()) engine::Destroy(character);
}

void UI_ChestShop::SpawnChests(const std::vector<std::shared_ptr<IChestPrize>>& prizes) {
  engine::Transform* parent = chestsContent ? chestsContent->transform() : transform();
  for (const auto& prize : prizes) {
    engine::GameObject* made = chestPrefab.Instantiate(parent);
    UI_PrizeChest* chest = made ? made->GetComponentInChildren<UI_PrizeChest>(true) : nullptr;
    if (!chest) continue;
    // The number comes from the chests kept so far, so a prize whose chest could not be made
    // leaves no gap: the next one still follows on.
    made->SetName("Chest" + std::to_string(chests.size() + 1));  // in prize order, as traces show them
    chest->SetPrize(prize);
    chest->SetOpenType(OpenType::Free);
    chests.emplace_back(chest);
  }
}

void UI_ChestShop::SetBestPrize(const std::string& sprite) {
  if (bestPrizeIcon) bestPrizeIcon->sprite = sprite;
}

void UI_ChestShop::UpdateOpenType(OpenType type) {
  for (const auto& chest : chests)
    if (chest && !chest->IsOpen()) chest->SetOpenType(type);
}

void UI_ChestShop::OnAllChestOpen() {
  if (continueText) continueText->SetPanelText(kContinueKey);
}

// An empty list counts as all open, so the answer is also true before SpawnChests has run. Null
// references are passed over.
bool UI_ChestShop::AllChestsOpen() const {
  for (const auto& chest : chests)
    if (chest && !chest->IsOpen()) return false;
  return true;
}
