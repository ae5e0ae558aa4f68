/*
 * Decides when the chest shop is offered, fills it and pays out its chests. Start builds the
 * shuffled prizes and hands them to the UI; an opened chest comes back through the static
 * onChestOpen event, which the shop hears only while enabled. OnChestOpen then gives the prize,
 * saves, reports a skin and updates the other chests.
 */
#include "skins/chests_shop.h"

#include "analytics/analytics_controller.h"
#include "analytics/yandex_analytics_controller.h"
#include "core/globals.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "save/user_preferences.h"
#include "skins/chest_prize.h"
#include "skins/skin_shop_actions.h"
#include "skins/skins_manager.h"
#include "skins/ui_chest_shop.h"
#include "skins/ui_prize_chest.h"
#include "ui/canvas_panel_animation.h"

// With shopPanelAfter 3 and shopPanelRatio 4, levels 3, 7 and 11 leave remainder 0, while level 5
// leaves 2. A ratio of 0 cannot divide, so then only level 3 itself counts.
bool ChestsShop::IsShopTurn(int levelsCompleted, int shopPanelAfter, int shopPanelRatio) {
  const long long x = static_cast<long long>(levelsCompleted) - shopPanelAfter;
  // C++ % truncates towards zero, so a negative x keeps its sign: -2 % 2 == 0 offers the shop.
  const long long r = shopPanelRatio == 0 ? x : x % shopPanelRatio;
  return r == 0;
}

bool ChestsShop::CanBeShown() {
  Globals* globals = Globals::instance();
  UserPreferences* prefs = UserPreferences::instance();
  SkinsManager* skins = SkinsManager::instance();
  if (!globals || !prefs || !skins) return false;
  // The turn alone is not enough: once every skin is owned the shop is no longer offered.
  return IsShopTurn(prefs->playerData.levelsCompleted, globals->shopPanelAfter, globals->shopPanelRatio) &&
         skins->LockedSkins() > 0;
}

void ChestsShop::Awake() { panelAnimation_ = gameObject()->GetComponent<CanvasPanelAnimation>(); }

void ChestsShop::OnEnable() { SkinShopActions::onChestOpen.Subscribe(this, &ChestsShop::OnChestOpen); }

void ChestsShop::OnDisable() { SkinShopActions::onChestOpen.Unsubscribe(this, &ChestsShop::OnChestOpen); }

// One random locked skin, if there is one, plus a chest per coin amount: the default 100 and 300
// make three chests, or two when no skin is locked. Shuffling keeps the skin's place
// unpredictable.
std::vector<std::shared_ptr<IChestPrize>> ChestsShop::MakePrizes() const {
  std::vector<std::shared_ptr<IChestPrize>> prizes;
  if (SkinsManager* skins = SkinsManager::instance())
    for (SkinData* skin : skins->GetRandomLockedSkins(1)) prizes.push_back(std::make_shared<SkinChestPrize>(skin));
  for (int amount : skinsShopData.coinsPrizes) prizes.push_back(std::make_shared<CoinChestPrize>(amount));
  engine::Random::Shuffle(prizes);
  return prizes;
}

void ChestsShop::Start() {
  std::vector<std::shared_ptr<IChestPrize>> prizes = MakePrizes();
  if (UI_ChestShop* ui = skinShopUI.get()) {
    ui->SpawnChests(prizes);
    for (const auto& prize : prizes)
      if (const auto* skin = dynamic_cast<const SkinChestPrize*>(prize.get()); skin && skin->skinData) {
        ui->SetBestPrize(skin->skinData->unlockedIcon);
        break;
      }
  }
  AnalyticsController::SkinPanelShowed();
}

void ChestsShop::OnChestOpen(UI_PrizeChest* chest) {
  IChestPrize* prize = chest ? chest->Prize() : nullptr;
  if (!prize) return;
  // The prize goes in before the save, since adding coins does not save by itself in ApplyPrize.
  prize->ApplyPrize();
  if (UserPreferences* prefs = UserPreferences::instance()) prefs->Save();
  if (const auto* skin = dynamic_cast<const SkinChestPrize*>(prize); skin && skin->skinData)
    YandexAnalyticsController::SkinUnlock(skin->skinData->id,
                                          chest->GetOpenType() == OpenType::Ad ? "rewarded_ad" : "free");
  if (UI_ChestShop* ui = skinShopUI.get()) {
    // After the first opening every other chest needs a video.
    ui->UpdateOpenType(OpenType::Ad);
    if (ui->AllChestsOpen()) ui->OnAllChestOpen();
  }
}

void ChestsShop::CloseShop() {
  // The click sound comes from the button itself.
  if (CanvasPanelAnimation* animation = panelAnimation_.get(); animation && animation->Interactable())
    animation->FadeOut();
}
