// The chest shop as the player meets it: when it is offered, the free first pick, the chests
// behind rewarded videos, the prizes given and kept, and leaving the shop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ads_controller.h"
#include "ads/fake_ads_back_end.h"
#include "analytics/analytics_file_lines.h"
#include "analytics/analytics_services.h"
#include "analytics/network_status.h"
#include "app/registrations.h"
#include "core/globals.h"
#include "engine/assets/templates.h"
#include "engine/object/game_object.h"
#include "engine/render/rig.h"
#include "engine/render/rig_piece_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_run_fixture.h"
#include "save/user_preferences.h"
#include "scripted_input.h"
#include "skins/character_skin.h"
#include "skins/chests_shop.h"
#include "skins/skins_manager.h"
#include "skins/ui_chest_shop.h"
#include "skins/ui_prize_chest.h"
#include "support/game_fixture.h"

using testing_support::FindPath;

namespace {

constexpr const char* kShop = "UI/ChestShop";
constexpr int kOpening = 14;  // frames past the 0.25 s a chest takes to open

PlayerData& Player() { return UserPreferences::instance()->playerData; }

TEST(ChestShopOffer, ComesEveryOtherWorldFromTheSecondAndAlsoForNegativeCounts) {
  struct Case {
    int levelsCompleted, after, ratio;
    bool offered;
  };
  const Case cases[] = {
      {2, 2, 2, true},  {3, 2, 2, false}, {4, 2, 2, true}, {5, 2, 2, false}, {6, 2, 2, true},
      {0, 2, 2, true},   // x = -2: the truncated remainder is 0
      {1, 2, 2, false},  // x = -1: remainder -1
      {-1, 2, 4, false}, // x = -3
      {5, 1, 0, false},  // no ratio: x itself decides
      {1, 1, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChestsShop::IsShopTurn(c.levelsCompleted, c.after, c.ratio), c.offered)
        << c.levelsCompleted << " after " << c.after << " ratio " << c.ratio;
}

class ChestShopTest : public testing_support::GameTest {
 protected:
  ChestShopTest() {
    app::RegisterAllComponents();
    NetworkStatus::SetReachable(true);
    input_ = std::make_unique<testing_support::ScriptedInput>(*engine_);
    AdsController::instance();
    ads_ = ads_installer_.last;
  }
  ~ChestShopTest() override {
    input_.reset();
    NetworkStatus::SetReachable(true);
  }

  UI_ChestShop* Open() {
    engine::GameObject* shop = engine::Templates::Instantiate(kShop);
    EXPECT_NE(shop, nullptr);
    Frames(60);  // past the entrance
    return shop ? shop->GetComponent<UI_ChestShop>() : nullptr;
  }
  UI_PrizeChest* Chest(int n) { return FindPath(*engine_, "ChestShop/Chest" + std::to_string(n))->GetComponent<UI_PrizeChest>(); }
  void TapChest(int n) {
    input_->Tap("ChestShop/Chest" + std::to_string(n));
    Frames(3);
  }
  // The chest number holding the skin.
  int SkinChest() {
    for (int n = 1; n <= 3; ++n)
      if (Chest(n)->Prize()->PrizeType() == ChestPrizeType::Skin) return n;
    return 0;
  }
  std::vector<nlohmann::ordered_json> SkinUnlocks() {
    return testing_support::AnalyticsEvents(AnalyticsServices::AppMetrica(), "skin_unlock");
  }

  testing_support::FakeAdsInstaller ads_installer_;
  testing_support::FakeAdsBackEnd* ads_ = nullptr;
  // A second launch on the same data folder; the taps of the first run go with it.
  void Relaunch() {
    input_.reset();
    Restart();
  }

  std::unique_ptr<testing_support::ScriptedInput> input_;
};

TEST_F(ChestShopTest, OwningEverySkinMeansNoOffer) {
  Player().levelsCompleted = 2;
  EXPECT_TRUE(ChestsShop::CanBeShown());
  SkinsManager::instance()->UnlockAllSkins();
  EXPECT_FALSE(ChestsShop::CanBeShown());
}

TEST_F(ChestShopTest, HoldsOneLockedSkinAndTheCoinsShowingTheSkinAsBestPrize) {
  UI_ChestShop* shop = Open();
  ASSERT_EQ(shop->chests.size(), 3u);
  const int skin = SkinChest();
  ASSERT_NE(skin, 0);
  auto* prize = dynamic_cast<SkinChestPrize*>(Chest(skin)->Prize());
  EXPECT_FALSE(prize->skinData->isUnlocked);
  EXPECT_EQ(FindPath(*engine_, "ChestShop/Fade/BestPrize/Icon")->GetComponent<engine::Image>()->sprite,
            prize->skinData->unlockedIcon);
  int coins = 0;
  for (int n = 1; n <= 3; ++n)
    if (auto* c = dynamic_cast<CoinChestPrize*>(Chest(n)->Prize())) coins += c->Amount;
  EXPECT_EQ(coins, 400);
}

TEST_F(ChestShopTest, TheFirstChestIsFreeAndTheOthersWaitForAWatchedVideo) {
  Open();
  const int money = Player().money;
  const int coinChest = SkinChest() == 1 ? 2 : 1;
  TapChest(coinChest);
  Frames(kOpening);
  ASSERT_TRUE(Chest(coinChest)->IsOpen());
  const int won = dynamic_cast<CoinChestPrize*>(Chest(coinChest)->Prize())->Amount;
  EXPECT_EQ(Player().money, money + won);
  EXPECT_EQ(ads_->rewardedShows, 0) << "the first pick needs no video";

  const int next = coinChest == 1 ? 2 : 1;
  EXPECT_EQ(Chest(next)->GetOpenType(), OpenType::Ad);
  EXPECT_TRUE(FindPath(*engine_, "ChestShop/Chest" + std::to_string(next) + "/LockedAd")->activeSelf());

  // No video loaded: the press opens nothing and asks for nothing.
  TapChest(next);
  Frames(kOpening);
  EXPECT_FALSE(Chest(next)->IsOpen());
  EXPECT_EQ(ads_->rewardedShows, 0);

  // A video closed before its end pays nothing; a watched one opens the chest.
  ads_->rewardedLoaded = true;
  TapChest(next);
  EXPECT_EQ(ads_->rewardedShows, 1);
  ads_->rewardedClosed.Rise();
  Frames(kOpening);
  EXPECT_FALSE(Chest(next)->IsOpen());
  ads_->watched.Rise();
  Frames(kOpening);
  EXPECT_TRUE(Chest(next)->IsOpen());

  // Saved: the coins are in the record a new run reads.
  const int total = Player().money;
  Relaunch();
  EXPECT_EQ(Player().money, total);
}

TEST_F(ChestShopTest, TwoVideoChestsPressedBeforeARewardBothOpenOnIt) {
  Open();
  TapChest(1);
  Frames(kOpening);
  ads_->rewardedLoaded = true;
  TapChest(2);
  ads_->rewardedClosed.Rise();  // the first video ended without reward
  TapChest(3);
  EXPECT_EQ(ads_->rewardedShows, 2);
  ads_->watched.Rise();
  Frames(kOpening);
  EXPECT_TRUE(Chest(2)->IsOpen());
  EXPECT_TRUE(Chest(3)->IsOpen());
  EXPECT_EQ(FindPath(*engine_, "ChestShop/Fade/Close/Label")->GetComponent<engine::Text>()->text, "CONTINUE");
  // Each chest opened once: one more reward changes nothing.
  const int money = Player().money;
  ads_->watched.Rise();
  Frames(kOpening);
  EXPECT_EQ(Player().money, money);
}

TEST_F(ChestShopTest, TheSkinWonIsWornAtOnceSavedAndReportedWithItsSource) {
  UI_ChestShop* shop = Open();
  auto* preview = shop->playerRenderPanel.get();
  ASSERT_NE(preview, nullptr);
  const int skin = SkinChest();
  const SkinData* won = dynamic_cast<SkinChestPrize*>(Chest(skin)->Prize())->skinData;
  const std::string id = won->id;
  TapChest(skin);
  Frames(kOpening);
  EXPECT_EQ(SkinsManager::instance()->CurrentSkin()->id, id);
  Frames(3);  // the preview's atlas loads in the background
  auto* head = preview->GetComponent<engine::Rig>()->PieceRenderer("Head");
  EXPECT_EQ(head->atlas()->name(), won->skinAtlas.path) << "the character re-dresses";
  ASSERT_EQ(SkinUnlocks().size(), 1u);
  EXPECT_EQ(SkinUnlocks()[0]["params"]["unlock_type"], "free");

  Relaunch();
  EXPECT_EQ(Player().equipedSkinId, id);
  EXPECT_TRUE(SkinsManager::instance()->GetSkinData(id)->isUnlocked);
}

TEST_F(ChestShopTest, ASkinFromAVideoChestIsReportedAsRewarded) {
  Open();
  const int skin = SkinChest();
  TapChest(skin == 1 ? 2 : 1);
  Frames(kOpening);
  ads_->rewardedLoaded = true;
  TapChest(skin);
  ads_->watched.Rise();
  Frames(kOpening);
  ASSERT_EQ(SkinUnlocks().size(), 1u);
  EXPECT_EQ(SkinUnlocks()[0]["params"]["unlock_type"], "rewarded_ad");
}

TEST_F(ChestShopTest, OfflineTheVideoChestsSaySoAndIgnorePresses) {
  Open();
  TapChest(1);
  Frames(kOpening);
  ads_->rewardedLoaded = true;
  NetworkStatus::SetReachable(false);
  Frames(1);
  auto badge = [&] { return FindPath(*engine_, "ChestShop/Chest2/LockedAd/Badge/Label")->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(badge(), "No internet connection");
  int clicks = 0;
  engine::Button::onAnyClick.Subscribe(engine::CallbackKey::Slot(this, 1), [&] { ++clicks; });
  TapChest(2);
  TapChest(1);
  engine::Button::onAnyClick.Unsubscribe(engine::CallbackKey::Slot(this, 1));
  EXPECT_EQ(ads_->rewardedShows, 0);
  EXPECT_EQ(clicks, 0) << "neither a video chest offline nor an open chest clicks";
  NetworkStatus::SetReachable(true);
  Frames(1);
  EXPECT_EQ(badge(), "WATCH");
}

TEST_F(ChestShopTest, TheCloseButtonFadesTheShopOutAndRemovesIt) {
  Open();
  input_->Tap("ChestShop/Fade/Close");
  Frames(40);
  EXPECT_EQ(engine_->Find("ChestShop"), nullptr);
  EXPECT_EQ(engine_->Find("PreviewCharacter"), nullptr) << "the shop's character goes with it";
}

// The shop in the real game: the level controller opens it over the win panel at the end of the
// second world, a chest is opened through its button, and leaving shows the win panel.
class ChestShopInGameRoomTest : public testing_support::LevelRunTest {
 protected:
  ChestShopInGameRoomTest() : input_(*engine_) {}
  testing_support::FakeAdsInstaller ads_;
  testing_support::ScriptedInput input_;
};

TEST_F(ChestShopInGameRoomTest, AfterTheSecondWorldTheSkinChestIsWornAndTheWinPanelFollows) {
  Open(3);
  Player().levelsCompleted = 1;  // this world makes it 2
  Kill("EnemyA");
  Kill("EnemyB");
  Seconds(1.6 + 1.0);  // the win, then the shop's entrance
  engine::GameObject* shop = engine_->Find("ChestShop");
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(engine_->Find("WinPanel"), nullptr) << "waiting under the shop";
  std::string chest, won;
  for (int n = 1; n <= 3 && chest.empty(); ++n) {
    auto* c = FindPath(*engine_, "ChestShop/Chest" + std::to_string(n))->GetComponent<UI_PrizeChest>();
    if (auto* skin = dynamic_cast<SkinChestPrize*>(c->Prize())) {
      chest = "ChestShop/Chest" + std::to_string(n);
      won = skin->skinData->id;
    }
  }
  input_.Tap(chest);
  Seconds(0.5);
  EXPECT_EQ(SkinsManager::instance()->CurrentSkin()->id, won);
  EXPECT_EQ(Player().equipedSkinId, won);
  input_.Tap("ChestShop/Fade/Close");
  Seconds(1.0);
  EXPECT_EQ(engine_->Find("ChestShop"), nullptr);
  EXPECT_NE(engine_->Find("WinPanel"), nullptr);
}

}  // namespace
