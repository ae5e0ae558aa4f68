/*
 * Tests the numbering of levels in finite and looping game modes, the worlds' looks, the stars and
 * the order of modes. Small modes are made from JSON by Mode() and loaded through
 * BaseGameModeData::FromJson, while the asset tests read the modes the game itself loads. Absolute
 * level ids start at 1 and run on through the worlds, three levels to a world in the modes built
 * here. Tests that install their own list through GameModeDataManager do so before they ask for
 * progress or order.
 */
#include <nlohmann/json.hpp>

#include "levels/game_mode_data.h"
#include "levels/infinity_game_mode_data.h"
#include "levels/levels_builder.h"
#include "levels/worlds_visuals.h"
#include "support/game_fixture.h"

using testing_support::GameTest;

namespace {

// Builds mode data with worlds numbered from 1 and three levels each. With no worlds the
// "worldsData" key is left out, and with no replays "repeatableLevels" is too.
nlohmann::json Mode(const char* type, const char* mode, int worlds, std::vector<std::string> replays = {}) {
  nlohmann::json j{{"type", type}, {"gameMode", mode}, {"unlockStars", 0}};
  for (int w = 1; w <= worlds; ++w) j["worldsData"].push_back({{"worldId", w}, {"levelCount", 3}});
  if (!replays.empty()) j["repeatableLevels"] = replays;
  return j;
}

TEST(GameModeDataTest, LevelPathsFollowTheModeNameAndNumbers) {
  EXPECT_EQ(LevelsBuilder::GetLevelPath(GameMode::Bombs, 10, 1), "Bombs/Level10_1");
  EXPECT_EQ(LevelsBuilder::GetLevelPath(GameMode::Standard, 2, 3), "Standard/Level2_3");
}

TEST(GameModeDataTest, AFiniteModeEndsAfterItsLastWorld) {
  auto data = BaseGameModeData::FromJson(Mode("GameModeData", "Standard", 3), "test");
  ASSERT_TRUE(data);
  // With three levels per world, the ids divisible by 3 close a world.
  for (int id : {3, 6, 9}) EXPECT_TRUE(data->IsLastWorldLevel(id)) << id;
  for (int id : {1, 2, 4, 8}) EXPECT_FALSE(data->IsLastWorldLevel(id)) << id;
  EXPECT_EQ(data->GetLevel(10), nullptr);
  // Id 5 is world (5 - 1) / 3 + 1 = 2 and level (5 - 1) % 3 + 1 = 2.
  EXPECT_EQ(data->GetLevel(5)->worldId, 2);
  EXPECT_EQ(data->GetLevel(5)->levelId, 2);
  EXPECT_EQ(data->OverallLevels(), 9);
  EXPECT_EQ(data->GetLastWorld()->worldId, 3);
}

TEST(GameModeDataTest, BadModeDataIsRefusedWithoutACrash) {
  // The texts are valid JSON, so parsing succeeds and it is FromJson that turns them down: an
  // array, an unknown mode name and an unknown type each give null.
  for (const char* text : {R"([1,2])", R"({"gameMode":"Nope"})", R"({"type":"Other","gameMode":"Bombs"})"})
    EXPECT_EQ(BaseGameModeData::FromJson(nlohmann::json::parse(text), "bad"), nullptr) << text;
}

class InfinityModeTest : public GameTest {};

TEST_F(InfinityModeTest, ReplaysTheListAfterTheAuthoredWorlds) {
  auto data = BaseGameModeData::FromJson(
      Mode("InfinityGameModeData", "Kunais", 10, {"Level4_2", "Level1_1", "Level7_3", "Level2_2"}), "test");
  ASSERT_TRUE(data);
  struct Case {
    int id;
    const char* path;
    int real;
  };
  // Ten worlds make 30 authored levels; later ids walk the replay list and wrap. Id 31 takes entry
  // 0, Level4_2, whose own id is (4 - 1) * 3 + 2 = 11; id 34 takes entry 3, and id 35 is back at
  // entry 0.
  const Case cases[] = {{5, "Kunais/Level2_2", 5},   {31, "Kunais/Level4_2", 11}, {32, "Kunais/Level1_1", 1},
                        {34, "Kunais/Level2_2", 5}, {35, "Kunais/Level4_2", 11}};
  for (const auto& c : cases) {
    EXPECT_EQ(data->GetLevelPath(*data->GetLevel(c.id)), c.path) << c.id;
    // Takes no id: it answers for the level looked up just before, so this check must follow the
    // one above.
    EXPECT_EQ(data->RealCurrAbsolute(), c.real) << c.id;
  }
  EXPECT_EQ(data->GetLevel(7)->worldId, 3);
  EXPECT_EQ(data->GetLevel(7)->levelId, 1);
  EXPECT_TRUE(data->IsLastWorldLevel(9));
  EXPECT_FALSE(data->IsLastWorldLevel(10));
  EXPECT_EQ(InfinityGameModeData::CalcRealAbsoluteOfLooped("Level4_2"), 11);
  // A name that does not match the Level<world>_<level> pattern gives -1, which cannot be mistaken
  // for an id because ids start at 1.
  EXPECT_EQ(InfinityGameModeData::CalcRealAbsoluteOfLooped("Level4-2"), -1);
}

TEST_F(InfinityModeTest, EveryLevelAuthoredOrReplayedGetsSixThrows) {
  // Authored records that ask for other numbers of throws are ignored by the looping modes.
  nlohmann::json j = Mode("InfinityGameModeData", "Kunais", 0, {"Level1_2", "Level2_1"});
  // Here the worlds list a record per level in place of a levelCount, so the level count comes
  // from the length of the list: two worlds of three.
  j["worldsData"] = nlohmann::json::parse(R"([
    {"worldId": 1, "levels": [{"bulletsAmount": 3}, {"bulletsAmount": 1}, {}]},
    {"worldId": 2, "levels": [{"bulletsAmount": 2}, {"bulletsAmount": 4}, {"bulletsAmount": 5}]}])");
  auto data = BaseGameModeData::FromJson(j, "test");
  ASSERT_TRUE(data);
  // 1 to 6 are authored (3 lists no number), 7 to 9 replay Level1_2, Level2_1, Level1_2.
  for (int id = 1; id <= 9; ++id) {
    EXPECT_EQ(data->GetLevel(id)->BulletsAmount(), 6) << "level " << id;
    EXPECT_FALSE(data->GetLevel(id)->UseBullets()) << "level " << id;
  }
}

}  // namespace

namespace {
TEST(WorldsVisualsTest, LooksRepeatForWorldsPastTheList) {
  WorldsVisuals v;
  v.worldVisuals = {{"A", "a"}, {"B", "b"}};
  // Worlds count from 1 and the list from 0, so world 5 of two looks takes index (5 - 1) % 2 = 0.
  EXPECT_EQ(v.GetVisuals(5).WorldBackground, "A");
  EXPECT_EQ(v.GetVisuals(2).WorldBackground, "B");
  // An empty list leaves nothing to wrap around, and the lookup must still return a look with a
  // blank background.
  EXPECT_EQ(WorldsVisuals().GetVisuals(1).WorldBackground, "");
}
}  // namespace

#include "engine/assets/resources.h"
#include "levels/game_mode_data_manager.h"
#include "levels/game_progress.h"

namespace {
using ModeAssetsTest = testing_support::GameTest;

// Every level a mode can send the player to must have its template.
TEST_F(ModeAssetsTest, EveryAuthoredAndReplayedLevelHasItsTemplate) {
  GameModeDataManager* manager = GameModeDataManager::instance();
  ASSERT_EQ(manager->gameModesData().size(), 3u);
  for (const auto& data : manager->gameModesData()) {
    for (const auto& world : data->worldsData)
      for (const auto& level : world.levels) {
        std::string path = data->GetLevelPath(level);
        EXPECT_TRUE(engine::Resources::Exists(path)) << path;
      }
    // Finite modes have no replay list and give null here. Replay names carry no mode folder, so
    // it is put in front before the lookup.
    if (auto* infinite = dynamic_cast<InfinityGameModeData*>(data.get())) {
      ASSERT_FALSE(infinite->repeatableLevels.empty()) << GameModeName(data->Mode());
      for (const auto& name : infinite->repeatableLevels)
        EXPECT_TRUE(engine::Resources::Exists(GameModeName(data->Mode()) + "/" + name)) << name;
    }
  }
}

TEST_F(ModeAssetsTest, EqualStarsKeepTheirLoadOrder) {
  std::vector<std::unique_ptr<BaseGameModeData>> list;
  // Kunais and Standard tie at 4 stars and Kunais is loaded first, so the sort has to be stable to
  // keep it ahead. The data also shows that a mode can be loaded without a "type" or worlds.
  for (auto [mode, stars] : {std::pair{"Kunais", 4}, {"Bombs", 2}, {"Standard", 4}}) {
    nlohmann::json j{{"gameMode", mode}, {"unlockStars", stars}};
    list.push_back(BaseGameModeData::FromJson(j, mode));
  }
  // Set takes ownership of the list and replaces the modes loaded by the game, so the checks that
  // follow see these three.
  GameModeDataManager::instance()->Set(std::move(list));
  auto ordered = GameModeDataManager::instance()->GetOrderedModesList();
  EXPECT_EQ(ordered[0]->Mode(), GameMode::Bombs);
  EXPECT_EQ(ordered[1]->Mode(), GameMode::Kunais);
  EXPECT_EQ(ordered[2]->Mode(), GameMode::Standard);
}

TEST_F(ModeAssetsTest, StarsCountTheWorldsBeforeTheFurthestOpenLevel) {
  std::vector<std::unique_ptr<BaseGameModeData>> list;
  list.push_back(BaseGameModeData::FromJson(Mode("GameModeData", "Standard", 10), "finite"));
  GameModeDataManager::instance()->Set(std::move(list));
  GameModeProgress* p = GameProgress::instance()->GetProgress(GameMode::Standard);
  EXPECT_EQ(p->GetStarsInMode(), 0);
  // Opens level 3, still in world 1, and no world lies before that.
  p->CompleteLvl(2, 1);
  EXPECT_EQ(p->GetStarsInMode(), 0);
  p->CompleteLvl(6, 1);  // level 7 opens: world 3
  EXPECT_EQ(p->GetStarsInMode(), 2);
  p->CompleteLvl(30, 1);  // past the last authored level
  EXPECT_FALSE(p->GetLevelStatus(31).isLocked);
  EXPECT_EQ(GameModeDataManager::instance()->GetGameModeData(GameMode::Standard)->GetLevel(31), nullptr);
  // Level 31 is open in the progress but has no data, so there is no world to count back from; all
  // ten authored worlds count.
  EXPECT_EQ(p->GetStarsInMode(), 10);
  EXPECT_EQ(GameProgress::instance()->AcquiredStarsCount(), 10);
}

TEST_F(ModeAssetsTest, ModesAreOrderedByTheStarsThatOpenThem) {
  auto ordered = GameModeDataManager::instance()->GetOrderedModesList();
  ASSERT_EQ(ordered.size(), 3u);
  EXPECT_EQ(ordered[0]->Mode(), GameMode::Standard);
  // Neighbours may be equal, since ties are allowed; a drop in stars fails.
  for (size_t i = 1; i < ordered.size(); ++i) EXPECT_LE(ordered[i - 1]->UnlockStars(), ordered[i]->UnlockStars());
}
}  // namespace
