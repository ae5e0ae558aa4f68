/*
 * Coins go to the player's money; a skin is unlocked, then equipped.
 */
#include "skins/chest_prize.h"

#include "save/player_currency.h"
#include "skins/skins_manager.h"

bool CoinChestPrize::ApplyPrize() {
  PlayerCurrency::AddMoney(Amount);
  return true;
}

std::string SkinChestPrize::Description() const { return skinData ? skinData->name : std::string(); }

bool SkinChestPrize::ApplyPrize() {
  SkinsManager* skins = SkinsManager::instance();
  if (!skins || !skinData) return false;
  // Passing false skips a save here, because EquipSkin saves both changes right after.
  skins->UnlockSkin(skinData, false);
  skins->EquipSkin(skinData);
  return true;
}
