/*
 * Reads and changes the two balances directly in the playerData of UserPreferences and keeps no
 * copy. A change is written first and its event raised after, so a listener that asks for the
 * balance gets the new one.
 */
#include "save/player_currency.h"

#include "engine/core/math.h"
#include "save/user_preferences.h"

engine::Event<> PlayerCurrency::OnMoneyValueChanged{"OnMoneyValueChanged"};
engine::Event<> PlayerCurrency::OnGemsValueChanged{"OnGemsValueChanged"};

namespace {
// Dereferences the singleton unchecked, so it must exist before a balance is used.
PlayerData& Data() { return UserPreferences::instance()->playerData; }
}  // namespace

int PlayerCurrency::Money() { return Data().money; }
int PlayerCurrency::Gems() { return Data().gems; }

void PlayerCurrency::AddMoney(int value) {
  // Saturating, so a huge reward stops at the int limit instead of wrapping.
  Data().money = engine::SaturatingAdd(Data().money, value);
  OnMoneyValueChanged.Raise();
}

void PlayerCurrency::AddGems(int value) {
  Data().gems = engine::SaturatingAdd(Data().gems, value);
  OnGemsValueChanged.Raise();
}

bool PlayerCurrency::ConsumeMoney(int value) {
  // A refused purchase changes nothing and raises no event.
  if (Data().money < value) return false;
  Data().money -= value;
  OnMoneyValueChanged.Raise();
  return true;
}

bool PlayerCurrency::ConsumeGems(int value) {
  if (Data().gems < value) return false;
  Data().gems -= value;
  OnGemsValueChanged.Raise();
  return true;
}
