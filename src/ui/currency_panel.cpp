/*
 * Passes the player's money and gems on through the panel's own events. It follows changes while
 * enabled, and Start sends both values once so listeners need not wait for the first change.
 */
#include "ui/currency_panel.h"

#include "save/player_currency.h"

void CurrencyPanel::OnEnable() {
  PlayerCurrency::OnMoneyValueChanged.Subscribe(this, &CurrencyPanel::OnCoinsChanged);
  PlayerCurrency::OnGemsValueChanged.Subscribe(this, &CurrencyPanel::OnGemsChanged);
}

void CurrencyPanel::OnDisable() {
  PlayerCurrency::OnMoneyValueChanged.Unsubscribe(this, &CurrencyPanel::OnCoinsChanged);
  PlayerCurrency::OnGemsValueChanged.Unsubscribe(this, &CurrencyPanel::OnGemsChanged);
}

void CurrencyPanel::Start() {
  OnCoinsChanged();
  OnGemsChanged();
}

void CurrencyPanel::OnCoinsChanged() { onCoinsChanged.Raise(PlayerCurrency::Money()); }

void CurrencyPanel::OnGemsChanged() { onGemsChanged.Raise(PlayerCurrency::Gems()); }
