/*
 * Exercises the game's static events: subscribing, raising, the bullet counter tied to one of
 * them, and the trace lines that raises leave. Counter stands in for a listener and counts its
 * calls. The last tests need no engine and pin down mode names, enum numbers and the defaults and
 * copying of GameData.
 */
#include "core/game_actions.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/lose_type.h"
#include "engine/core/trace.h"
#include "support/engine_fixture.h"

namespace {

class GameActionsTest : public testing_support::EngineTest {
 protected:
  // The events outlive the tests, while the subscribed counters are local to them. Resetting here
  // keeps a later Raise from calling an object that is gone.
  ~GameActionsTest() override { GameActions::ResetAll(); }
};

struct Counter {
  int calls = 0;
  void Hit() { ++calls; }
};

TEST_F(GameActionsTest, SubscribingTwiceCallsTwiceAndUnsubscribeRemovesOne) {
  Counter c;
  GameActions::OnHostageDie.Subscribe(&c, &Counter::Hit);
  GameActions::OnHostageDie.Subscribe(&c, &Counter::Hit);
  GameActions::OnHostageDie.Raise();
  EXPECT_EQ(c.calls, 2);
  GameActions::OnHostageDie.Unsubscribe(&c, &Counter::Hit);
  GameActions::OnHostageDie.Raise();
  // Two calls from the first raise and one from the second: removing one subscription left the
  // other in place.
  EXPECT_EQ(c.calls, 3);
}

TEST_F(GameActionsTest, RaisingWithoutSubscribersDoesNothing) {
  GameActions::OnPlayerDead.Raise();
  GameActions::OnPlayNext.Raise(true);
  SUCCEED();
}

TEST_F(GameActionsTest, BulletCounterReturnsToZeroAndEachRemovalRaisesOnce) {
  Counter destroyed;
  GameActions::OnBulletDestroyed.Subscribe(&destroyed, &Counter::Hit);
  // The counter is static too, so this start value relies on the reset after the previous test.
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 0);
  GameActions::AddBullet();
  GameActions::AddBullet();
  GameActions::AddBullet();
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 3);
  GameActions::RemoveBullet();
  // Still one call in total after three additions, so adding a bullet does not raise the event.
  EXPECT_EQ(destroyed.calls, 1);
  GameActions::RemoveBullet();
  GameActions::RemoveBullet();
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 0);
  EXPECT_EQ(destroyed.calls, 3);
}

TEST_F(GameActionsTest, RaisesAreTracedWithReadableArguments) {
  engine::Trace::Capture trace;
  // Arguments are traced by kind: a mode and a GameData as the mode's name, numbers and booleans
  // as plain JSON values, and a game object as its name.
  GameActions::OnGameStarted.Raise(GameMode::Kunais, 2, 5);
  GameActions::OnLevelFinished.Raise(GameData(GameMode::Bombs, nullptr));
  GameActions::OnInputEnableChanged.Raise(false);
  engine::GameObject* root = Create("Level1_2");
  GameActions::OnLevelLoaded.Raise(root);
  // One line for each Raise, in the order raised; the indexes below depend on that.
  ASSERT_EQ(trace.lines().size(), 4u);
  EXPECT_NE(trace.lines()[0].find(R"("name":"OnGameStarted","args":["Kunais",2,5])"), std::string::npos)
      << trace.lines()[0];
  EXPECT_NE(trace.lines()[1].find(R"("name":"OnLevelFinished","args":["Bombs"])"), std::string::npos)
      << trace.lines()[1];
  EXPECT_NE(trace.lines()[2].find(R"("args":[false])"), std::string::npos) << trace.lines()[2];
  EXPECT_NE(trace.lines()[3].find(R"("name":"OnLevelLoaded","args":["Level1_2"])"), std::string::npos)
      << trace.lines()[3];
}

TEST(GameTypesTest, ModeNamesAndNumbersAreTheData) {
  struct Case {
    GameMode mode;
    int number;
    const char* name;
  };
  // Both directions are checked for each row. Count is one past the last playable number and has a
  // name like the others.
  const Case cases[] = {{GameMode::Non, 0, "Non"},
                        {GameMode::Standard, 1, "Standard"},
                        {GameMode::Bombs, 2, "Bombs"},
                        {GameMode::Kunais, 3, "Kunais"},
                        {GameMode::Count, 4, "Count"}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.mode), c.number);
    EXPECT_EQ(GameModeName(c.mode), c.name);
    EXPECT_EQ(GameModeFromName(c.name), c.mode);
  }
  // A value without a name is written as its number.
  EXPECT_EQ(GameModeName(static_cast<GameMode>(9)), "9");
  EXPECT_EQ(GameModeFromName("standard"), std::nullopt);  // names are exact
  EXPECT_EQ(static_cast<int>(LoseType::TarvekDead), 0);
  EXPECT_EQ(static_cast<int>(LoseType::HostageDead), 1);
}

TEST(GameTypesTest, SelectionDefaultsToNothing) {
  GameData none;
  EXPECT_EQ(none.Mode(), GameMode::Non);
  EXPECT_EQ(none.LevelData(), nullptr);
  GameData copy = GameData(GameMode::Kunais, nullptr);
  GameData other = copy;
  EXPECT_EQ(other.Mode(), GameMode::Kunais);
  // Equality looks at the contents, as these are two separate objects.
  EXPECT_EQ(other, copy);
}

}  // namespace
