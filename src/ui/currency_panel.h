#pragma once
// Hands the player's coins and gems to the labels that show them: at its first frame and on
// every change while enabled. The template connects the events, e.g.
//   "onCoinsChanged": [ { "target": "Coins", "call": "UI_MoneyPanel.SetValue" } ]
#include "engine/core/event.h"
#include "engine/object/component.h"

class CurrencyPanel : public engine::Component {
 public:
  using CurrencyChangedEvent = engine::Event<int>;

  CurrencyChangedEvent onCoinsChanged;
  CurrencyChangedEvent onGemsChanged;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnCoinsChanged();
  void OnGemsChanged();
};
