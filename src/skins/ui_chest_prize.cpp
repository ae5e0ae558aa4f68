/*
 * Shows a prize by turning on either the coins object or the skin object and filling in its text
 * or icon; widget references that are unset are skipped.
 */
#include "skins/ui_chest_prize.h"

#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skins/chest_prize.h"
#include "skins/skin_data.h"

void UI_ChestPrize::Initialize(const IChestPrize& prize) {
  const bool coins = prize.PrizeType() == ChestPrizeType::Coins;
  if (coinsPrize) coinsPrize->SetActive(coins);
  if (skinsPrize) skinsPrize->SetActive(!coins);
  if (coins) {
    if (coinsAmountText) coinsAmountText->text = prize.Description();
  } else if (const auto* skin = dynamic_cast<const SkinChestPrize*>(&prize); skin && skin->skinData && skinIconImage) {
    skinIconImage->sprite = skin->skinData->unlockedIcon;
  }
}
