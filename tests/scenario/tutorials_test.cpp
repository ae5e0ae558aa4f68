// Tutorial cards as levels start, reached from the level picker like a player would.
#include <gtest/gtest.h>

#include "core/game_mode.h"
#include "core/scenes.h"
#include "engine/assets/template_ref.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "menu_fixture.h"
#include "ui/tutorial_controller.h"
#include "ui/tutorials_controller.h"

using testing_support::MenuTest;

namespace {

class TutorialsTest : public MenuTest {
 protected:
  // The level must already be open, so tests complete the ones before it first. The last wait
  // covers the change from the menu to the game room.
  void PlayFromPicker(int level) {
    Tap("LevelsButton");
    Seconds(0.6);
    Tap("LevelPicker/Level" + std::to_string(level));
    Seconds(1.5);
    ASSERT_EQ(Scene(), Scenes::GAME_ROOM);
  }
  // Counts cards by component type and not by name, so a zero rules out every card and not just an
  // expected one.
  size_t Cards() const { return engine_->FindObjectsOfType<TutorialController>().size(); }
};

TEST_F(TutorialsTest, TheHuggerCardOpensItsLevelAndOkSendsItAway) {
  Launch();
  CompleteStandard(2);
  PlayFromPicker(3);
  ASSERT_TRUE(Exists("HuggerSpikes"));
  EXPECT_EQ(Cards(), 1u);
  Tap("HuggerSpikes/OkButton");
  Seconds(0.5);
  EXPECT_EQ(Cards(), 0u);
}

TEST_F(TutorialsTest, ALevelWithoutARowShowsNoCard) {
  Launch();
  CompleteStandard(1);
  PlayFromPicker(2);
  EXPECT_EQ(Cards(), 0u);
}

TEST_F(TutorialsTest, TheFirstRowForALevelIsTheOneFound) {
  Launch();
  auto* table = engine::GameObject::Create("Table")->AddComponent<TutorialsController>();
  // Both rows have the same mode, world and level. Saw is added first, so a search in table order
  // must return it and never reach Laser.
  for (const char* card : {"UI/Tutorials/Saw", "UI/Tutorials/Laser"}) {
    TutorialData row;
    row.gameMode = GameMode::Bombs;
    row.worldId = 2;
    row.levelId = 1;
    row.tutorialObject.path = card;
    table->tutorials.push_back(row);
  }
  const TutorialData* found = table->CheckActiveTutorials(GameMode::Bombs, 2, 1);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->tutorialObject.path, "UI/Tutorials/Saw");
  // The mode is part of the match: the same world and level under Kunais has no row, and the
  // result is null.
  EXPECT_EQ(table->CheckActiveTutorials(GameMode::Kunais, 2, 1), nullptr);
}

}  // namespace
