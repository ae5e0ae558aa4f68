#pragma once
// The coins and gems of the player record, with change events for the counters on screen.
// Nothing here saves: the caller saves when its step is done.
#include "engine/core/event.h"

class PlayerCurrency {
 public:
  static engine::Event<> OnMoneyValueChanged;
  static engine::Event<> OnGemsValueChanged;

  static int Money();
  static int Gems();
  static bool HaveMoney(int value) { return Money() >= value; }
  static bool HaveGems(int value) { return Gems() >= value; }
  static void AddMoney(int value);
  static void AddGems(int value);
  static bool ConsumeMoney(int value);
  static bool ConsumeGems(int value);
};
