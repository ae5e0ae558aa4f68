// A new player's first session, pressed through the real buttons from an empty data folder with
// the local ad network filling every request: consent, two worlds of Standard won with their
// recorded winning input, the coins doubled by a video, an interstitial at Next once the pacing
// delay has passed, the banner, a chest and its skin, back to the menu and the level picker. The
// analytics files and the decrypted save must tell the same story.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "ads/ads_controller.h"
#include "ads/house_advert.h"
#include "analytics/analytics_file_lines.h"
#include "analytics/analytics_services.h"
#include "app/input_script.h"
#include "app/script_player.h"
#include "core/game_actions.h"
#include "core/scenes.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/platform/input.h"
#include "engine/platform/local_ad_network.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "menu_fixture.h"
#include "save/encrypted_file.h"
#include "save/save_settings.h"
#include "save/user_preferences.h"
#include "skins/character_skin.h"
#include "skins/skins_manager.h"
#include "skins/ui_prize_chest.h"
#include "ui/tutorial_controller.h"

namespace fs = std::filesystem;
using testing_support::AnalyticsEvents;

namespace {

class WholeGameTest : public testing_support::MenuTest {
 protected:
  WholeGameTest() {
    AdsController::useAdNetwork = true;
    SetEnv("LANG", "de_DE.UTF-8");  // consent may apply
    SetEnv("TARVEK_ADS_FILL_RATE", "1");
    SetEnv("TARVEK_ADS_REWARDED_SECONDS", "3");
    GameActions::OnLevelLoaded.Subscribe(engine::CallbackKey::Slot(this, 1), [this](engine::GameObject*) {
      ++levelsLoaded_;
      levelLoadedAt_ = engine_->time().time;
    });
  }
  ~WholeGameTest() override {
    GameActions::OnLevelLoaded.Unsubscribe(engine::CallbackKey::Slot(this, 1));
    if (engine_) DropScripts();
    AdsController::useAdNetwork = false;
    for (const auto& [name, value] : savedEnv_)
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }

  void SetEnv(const std::string& name, const std::string& value) {
    if (!savedEnv_.count(name)) {
      const char* old = std::getenv(name.c_str());
      savedEnv_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    setenv(name.c_str(), value.c_str(), 1);
  }

  // Runs frames until the condition holds, at most `seconds` of game time.
  template <class F>
  bool WaitFor(F&& condition, double seconds) {
    for (double end = engine_->time().time + seconds; engine_->time().time < end;) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }

  // Replays a recorded winning script of a level, its times counted from the level's load.
  void PlaySolution(const std::string& name) {
    std::ifstream in(fs::path(TARVEK_TEST_DATA_DIR) / "solutions" / "Standard" / (name + ".json"));
    nlohmann::json entries = nlohmann::json::parse(in);
    for (auto& entry : entries) entry["t"] = entry["t"].get<double>() + levelLoadedAt_;
    Play(entries, name);
  }
  void Play(const nlohmann::json& entries, const std::string& name) {
    app::InputScript parsed = app::ParseInputScript(entries.dump(), name);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    scripts_.push_back(std::make_unique<app::ScriptPlayer>(std::move(parsed.entries)));
    engine_->GetSystem<engine::InputSystem>().AddSource(scripts_.back().get());
  }
  // A tap at an element's on-screen centre, for elements a name path cannot tell apart.
  void TapObject(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect r = object->GetComponent<engine::RectTransform>()->ScreenBounds();
    const double t = engine_->time().time;
    nlohmann::json entries = nlohmann::json::array();
    entries.push_back({{"t", t}, {"press", {r.x + r.width / 2, r.y + r.height / 2}}, {"screen", true}});
    entries.push_back({{"t", t + 0.04}, {"release", {r.x + r.width / 2, r.y + r.height / 2}}, {"screen", true}});
    Play(entries, "tap");
    Frames(4);
  }
  static engine::GameObject* ChildNamed(engine::GameObject* parent, const std::string& name) {
    for (engine::Transform* child : parent->transform()->children()) {
      if (child->gameObject()->name() == name) return child->gameObject();
      if (engine::GameObject* deeper = ChildNamed(child->gameObject(), name)) return deeper;
    }
    return nullptr;
  }
  void DropScripts() {
    if (auto* input = engine_->FindSystem<engine::InputSystem>())
      for (auto& s : scripts_) input->RemoveSource(s.get());
    scripts_.clear();
  }

  // Plays a world's three levels; the world's win panel is then on its way in.
  void WinWorld(int world) {
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE("Level" + std::to_string(world) + "_" + std::to_string(level));
      ASSERT_TRUE(WaitFor([&] { return levelsLoaded_ == expectedLoads_; }, 20)) << "the level did not load";
      ASSERT_FALSE(Advert()) << "an interstitial inside the world";
      PlaySolution("Level" + std::to_string(world) + "_" + std::to_string(level));
      if (level < 3) ++expectedLoads_;
    }
    ASSERT_TRUE(WaitFor([&] { return Exists("WinPanel/NextButton"); }, 20)) << "the world was not won";
    Seconds(3.0);  // the panel's entrance and the delayed buttons
  }

  // The house advert on screen, if any.
  engine::GameObject* Advert() const {
    HouseAdvert* advert = engine_->FindObjectOfType<HouseAdvert>();
    return advert ? advert->gameObject() : nullptr;
  }
  // The advert's close button once its countdown has run out.
  void CloseAdvert() {
    ASSERT_NE(Advert(), nullptr);
    const std::string close = Advert()->name() + "/CloseButton";
    ASSERT_TRUE(WaitFor([&] { return Exists(close) && Find(close)->activeInHierarchy(); }, 12));
    Tap(close);
    Seconds(0.3);
    EXPECT_EQ(Advert(), nullptr);
  }

  std::vector<nlohmann::ordered_json> Product(const std::string& event) {
    return AnalyticsEvents(AnalyticsServices::AppMetrica(), event);
  }
  // The product events about ads, as "event ad_type placement result" lines in order.
  std::vector<std::string> AdSteps() {
    std::vector<std::string> steps;
    for (auto& line : testing_support::AnalyticsLines(AnalyticsServices::AppMetrica())) {
      const std::string event = line["event"];
      if (event.rfind("video_ads_", 0) != 0) continue;
      auto& p = line["params"];
      steps.push_back(event + " " + p["ad_type"].get<std::string>() + " " + p["placement"].get<std::string>() + " " +
                      p["result"].get<std::string>());
    }
    return steps;
  }

  int levelsLoaded_ = 0;
  int expectedLoads_ = 1;
  double levelLoadedAt_ = 0;
  std::vector<std::unique_ptr<app::ScriptPlayer>> scripts_;
  std::map<std::string, std::optional<std::string>> savedEnv_;
};

TEST_F(WholeGameTest, ANewPlayersFirstSession) {
  Launch();
  ASSERT_TRUE(WaitFor([&] { return Exists("RODO_Info/Panel/AgreeButton"); }, 3)) << "no consent question";
  Tap("RODO_Info/Panel/AgreeButton");
  Seconds(1.0);
  EXPECT_FALSE(Exists("RODO_Info"));
  EXPECT_TRUE(engine_->GetSystem<engine::LocalAdNetwork>().userConsent());

  // World 1: play starts Standard level 1.
  Tap("PlayButton");
  ASSERT_TRUE(WaitFor([&] { return levelsLoaded_ == 1; }, 5));
  WinWorld(1);
  const int coinsBefore = UserPreferences::instance()->playerData.money;

  // Doubling the coins: a rewarded video watched to its end.
  ASSERT_TRUE(AdsController::instance()->RewardedAdLoaded());
  Tap("WinPanel/DoubleButton");
  ASSERT_TRUE(WaitFor([&] { return Advert(); }, 1)) << "the video did not start";
  Seconds(3.5);
  CloseAdvert();
  Seconds(1.0);
  const int doubled = UserPreferences::instance()->playerData.money - coinsBefore;
  EXPECT_GT(doubled, 0) << "the video paid nothing";
  EXPECT_TRUE(engine_->GetSystem<engine::LocalAdNetwork>().bannerVisible()) << "the banner follows the video";

  // After a paid video Next goes straight on: no interstitial follows a rewarded advert.
  ++expectedLoads_;
  Tap("WinPanel/NextButton");
  ASSERT_TRUE(WaitFor([&] { return levelsLoaded_ == expectedLoads_; }, 5));
  EXPECT_EQ(Advert(), nullptr);
  EXPECT_TRUE(engine_->GetSystem<engine::LocalAdNetwork>().bannerVisible()) << "no banner in the game room";

  // World 2 brings the chest shop over its win panel: the first chest is free, take the skin.
  WinWorld(2);
  ASSERT_TRUE(Exists("ChestShop"));
  std::string chest, skin;
  for (int n = 1; n <= 3 && chest.empty(); ++n) {
    auto* c = Find("ChestShop/Chest" + std::to_string(n))->GetComponent<UI_PrizeChest>();
    if (auto* prize = dynamic_cast<SkinChestPrize*>(c->Prize())) {
      chest = "ChestShop/Chest" + std::to_string(n);
      skin = prize->skinData->id;
    }
  }
  ASSERT_FALSE(chest.empty());
  Tap(chest);
  Seconds(0.5);
  EXPECT_EQ(SkinsManager::instance()->CurrentSkin()->id, skin);
  Tap("ChestShop/Fade/Close");
  Seconds(1.0);
  ASSERT_TRUE(Exists("WinPanel/NextButton"));
  const int money = UserPreferences::instance()->playerData.money;

  // Next, once the pacing delay since the video has passed, shows an interstitial; world 3
  // starts when it is closed.
  Seconds(25.0);
  ++expectedLoads_;
  Tap("WinPanel/NextButton");
  ASSERT_TRUE(WaitFor([&] { return Advert(); }, 2)) << "no interstitial at Next";
  CloseAdvert();
  ASSERT_TRUE(WaitFor([&] { return levelsLoaded_ == expectedLoads_; }, 5));
  Seconds(1.0);

  // World 3 opens on the laser's card; dismissed, then back to the menu through the game room's
  // menu button, and the level picker.
  // (The level has a laser of its own by that name, so the card is found by its controller.)
  ASSERT_TRUE(WaitFor([&] { return engine_->FindObjectOfType<TutorialController>(); }, 3)) << "no laser card";
  TapObject(ChildNamed(engine_->FindObjectOfType<TutorialController>()->gameObject(), "OkButton"));
  Seconds(0.5);
  Tap("MenuButton");
  ASSERT_TRUE(WaitFor([&] { return Scene() == Scenes::MAIN_MENU && Exists("LevelsButton"); }, 5));
  Seconds(1.0);
  Tap("LevelsButton");
  Seconds(1.0);
  EXPECT_TRUE(Exists("LevelPicker/Level7")) << "the picker opens with world 3 reached";

  // Analytics. A world is reported as a level and starts anew after Next; each level of the game
  // is a stage, numbered within its world, with its absolute number and the levels counter.
  auto levelStarts = Product("level_start");
  ASSERT_EQ(levelStarts.size(), 3u);
  auto stageStarts = Product("stage_start");
  auto stageFinishes = Product("stage_finish");
  ASSERT_EQ(stageStarts.size(), 7u);
  ASSERT_EQ(stageFinishes.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    for (auto* line : {&stageStarts[i], &stageFinishes[i]}) {
      auto& p = (*line)["params"];
      EXPECT_EQ(p["stage_number"], i % 3 + 1);
      EXPECT_EQ(p["stage_name"], "stage_" + std::to_string(i % 3 + 1));
      EXPECT_EQ(p["stage_count"], i % 3 + 1) << "attempts in the world";
      EXPECT_EQ(p["level_number"], i + 1);
      EXPECT_EQ(p["level_name"], "level_" + std::to_string(i + 1));
      EXPECT_EQ(p["level_count"], i + 1) << "levels started";
      EXPECT_EQ(p["level_loop"], 1);
      EXPECT_EQ(p["level_diff"], "normal");
      EXPECT_EQ(p["game_mode"], "standard");
    }
    EXPECT_EQ(stageFinishes[i]["params"]["skipped"], 0);
    if (i == 6) continue;
    EXPECT_EQ(stageFinishes[i]["params"]["result"], "win");
    EXPECT_EQ(stageFinishes[i]["params"]["progress"], 100);
  }
  auto levelFinishes = Product("level_finish");
  ASSERT_EQ(levelFinishes.size(), 3u);
  for (int w = 0; w < 2; ++w) {
    SCOPED_TRACE("world " + std::to_string(w + 1));
    EXPECT_EQ(levelStarts[w]["params"]["level_number"], 3 * w + 1);
    EXPECT_EQ(levelStarts[w]["params"]["level_count"], 3 * w + 1);
    EXPECT_EQ(levelStarts[w]["params"]["game_mode"], "standard");
    auto& p = levelFinishes[w]["params"];
    EXPECT_EQ(p["contract_number"], w + 1);
    EXPECT_EQ(p["result"], "win");
    EXPECT_EQ(p["level_number"], 3 * w + 3);
    EXPECT_EQ(p["skipped_amount"], 0);
    int worldTime = 0;
    for (int i = 3 * w; i < 3 * w + 3; ++i) worldTime += stageFinishes[i]["params"]["time"].get<int>();
    EXPECT_EQ(p["time"], worldTime) << "the world timer starts again with the new world";
  }
  EXPECT_EQ(levelFinishes[1]["params"]["skin_name"], levelFinishes[0]["params"]["skin_name"])
      << "world 2 ended before the chest was opened";
  // World 3, after the interstitial, is a new world, left at once for the menu.
  EXPECT_EQ(levelStarts[2]["params"]["level_number"], 7);
  EXPECT_EQ(stageStarts[6]["params"]["stage_number"], 1);
  EXPECT_EQ(stageStarts[6]["params"]["stage_count"], 1) << "attempts start again with the world";
  EXPECT_EQ(stageFinishes[6]["params"]["result"], "close");
  EXPECT_EQ(stageFinishes[6]["params"]["progress"], 0);
  auto& left = levelFinishes[2]["params"];
  EXPECT_EQ(left["result"], "leave");
  EXPECT_EQ(left["contract_number"], 3);
  EXPECT_EQ(left["time"], stageFinishes[6]["params"]["time"]) << "the world timer starts again with world 3";
  EXPECT_NE(left["skin_name"], levelFinishes[0]["params"]["skin_name"]) << "the skin won is reported";
  // Ads: the video for the coins, then the interstitial at Next.
  const std::vector<std::string> expectedAds = {
      "video_ads_available rewarded double_coins success", "video_ads_started rewarded double_coins start",
      "video_ads_watch rewarded double_coins watched",     "video_ads_available interstitial level_finish success",
      "video_ads_started interstitial level_finish start", "video_ads_watch interstitial level_finish watched"};
  EXPECT_EQ(AdSteps(), expectedAds);
  auto unlocks = Product("skin_unlock");
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(unlocks[0]["params"]["unlock_type"], "free");
  // Progression: a start per level with its in-world id, a completion with its absolute id.
  auto progression = AnalyticsEvents(AnalyticsServices::GameAnalytics(), "progression");
  ASSERT_EQ(progression.size(), 13u);
  EXPECT_EQ(progression[10]["params"]["status"], "start");
  EXPECT_EQ(progression[10]["params"]["progression02"], "2");
  EXPECT_EQ(progression[10]["params"]["progression03"], "3") << "the in-world id";
  EXPECT_EQ(progression[11]["params"]["status"], "complete");
  EXPECT_EQ(progression[11]["params"]["progression03"], "6") << "the absolute id";
  EXPECT_EQ(AnalyticsEvents(AnalyticsServices::GameAnalytics(), "design").size(), 1u) << "SkinsPanelShowed";
  // Revenue: every impression paid once (video, interstitial, banner loads), from the device's country.
  auto purchases = AnalyticsEvents(AnalyticsServices::Firebase(), "purchase");
  EXPECT_GE(purchases.size(), 2u);
  for (auto& p : purchases) {
    EXPECT_EQ(p["params"]["currency"], "USD");
    EXPECT_EQ(p["params"]["location"], "DE");
  }
  EXPECT_FALSE(AnalyticsEvents(AnalyticsServices::Facebook(), "fb_mobile_activate_app").empty() &&
               testing_support::AnalyticsLines(AnalyticsServices::Facebook()).empty());

  // The decrypted save holds the coins and the worn skin.
  const auto record =
      EncryptedFile::ReadEncrypted(UserPreferences::instance()->SavePath(), SaveSettings::UserPreferencesPassword());
  ASSERT_EQ(record.status, EncryptedFile::ReadResult::Read);
  const auto saved = nlohmann::json::parse(record.text);
  EXPECT_EQ(saved["money"], money);
  EXPECT_EQ(saved["equipedSkinId"], skin);
  EXPECT_EQ(saved["RODOAccepted"], true);
}

}  // namespace
