#pragma once
// What a chest of the chest shop holds: a skin the player does not own yet, or coins.
#include <string>

struct SkinData;

enum class ChestPrizeType { Skin = 0, Coins = 1 };

// How a closed chest opens: for nothing (the first pick) or after a rewarded video.
enum class OpenType { Free = 0, Ad = 1 };

class IChestPrize {
 public:
  virtual ~IChestPrize() = default;
  virtual std::string Description() const = 0;
  virtual ChestPrizeType PrizeType() const = 0;
  // Gives the prize to the player; true when given. The caller saves the player data.
  virtual bool ApplyPrize() = 0;
};

class ChestPrizeBase : public IChestPrize {};

class CoinChestPrize : public ChestPrizeBase {
 public:
  explicit CoinChestPrize(int amount) : Amount(amount) {}
  int Amount;
  std::string Description() const override { return std::to_string(Amount); }
  ChestPrizeType PrizeType() const override { return ChestPrizeType::Coins; }
  bool ApplyPrize() override;
};

class SkinChestPrize : public ChestPrizeBase {
 public:
  // The skin belongs to the catalogue, which outlives every shop.
  explicit SkinChestPrize(SkinData* skin) : skinData(skin) {}
  SkinData* skinData;
  std::string Description() const override;
  ChestPrizeType PrizeType() const override { return ChestPrizeType::Skin; }
  // Unlocks the skin and puts it on at once.
  bool ApplyPrize() override;
};
