// The main menu, the mode panel, the level picker, options and rate-us, played through their
// buttons from a real start-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "ads/rodo.h"
#include "audio/audio_controller.h"
#include "core/globals.h"
#include "core/scenes.h"
#include "engine/assets/templates.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/platform/browser.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "levels/game_progress.h"
#include "levels/level_data.h"
#include "menu_fixture.h"
#include "save/user_preferences.h"
#include "ui/ui_level_tile.h"
#include "ui/ui_new_level_soon_animation.h"
#include "ui/ui_options_toggle.h"

using testing_support::MenuTest;

namespace {

// Returns the live save data by reference, so tests can set fields in it as well as read them.
PlayerData& Data() { return UserPreferences::instance()->playerData; }

// The absolute id of the level chosen for play, or 0 while none is chosen.
int SelectedLevel() {
  const LevelData* level = Globals::instance()->gameData.LevelData();
  return level ? level->AbsoluteLevelId() : 0;
}

TEST_F(MenuTest, PlayStartsStandardAtTheLastUnlockedLevel) {
  Launch();
  // Levels 1 to 4 are completed, so level 5 is the last one open and the one Play has to pick.
  CompleteStandard(4);
  Tap("PlayButton");
  EXPECT_EQ(Globals::instance()->gameData.Mode(), GameMode::Standard);
  EXPECT_EQ(SelectedLevel(), 5);
  Seconds(2.0);
  EXPECT_EQ(Scene(), Scenes::GAME_ROOM);
}

// Four stars (Standard's last open level is in world 5): Bombs (3 stars) opens and is saved
// open, Kunais (6) says two more are needed and cannot be pressed.
TEST_F(MenuTest, TheModePanelOpensModesByStarsAndSavesAReachedOne) {
  Launch();
  CompleteStandard(12);
  ASSERT_EQ(GameProgress::instance()->AcquiredStarsCount(), 4);
  // Having enough stars does not by itself unlock the mode in the progress data; the same query
  // turns true below, once the mode panel has been opened.
  ASSERT_FALSE(GameProgress::instance()->GetProgress(GameMode::Bombs)->IsUnlocked());
  Tap("ModesButton");
  Seconds(0.6);

  ASSERT_TRUE(Exists("ModePanel/Kunais/Locked"));
  EXPECT_TRUE(Find("ModePanel/Kunais/Locked")->activeSelf());
  // Kunais needs 6 stars and 4 are held, hence 6 - 4 = 2 in the text.
  EXPECT_EQ(Find("ModePanel/Kunais/Missing")->GetComponent<engine::Text>()->text, "Collect 2 more\nstars to unlock");
  EXPECT_FALSE(Find("ModePanel/Kunais")->GetComponent<engine::Button>()->IsInteractable());
  EXPECT_TRUE(Find("ModePanel/Bombs/Unlocked")->activeSelf());
  EXPECT_TRUE(GameProgress::instance()->GetProgress(GameMode::Bombs)->IsUnlocked());

  // The locked mode is pressed first, while no mode is chosen yet; after the Bombs tap the mode
  // would no longer be Non and the check would mean nothing.
  Tap("ModePanel/Kunais");
  EXPECT_EQ(Globals::instance()->gameData.Mode(), GameMode::Non) << "a locked mode starts nothing";
  Tap("ModePanel/Bombs");
  EXPECT_EQ(Globals::instance()->gameData.Mode(), GameMode::Bombs);
  EXPECT_EQ(SelectedLevel(), 1);

  Launch();  // the next run finds Bombs open in its progress file
  EXPECT_TRUE(GameProgress::instance()->GetProgress(GameMode::Bombs)->IsUnlocked());
}

TEST_F(MenuTest, PlayPastTheLastAuthoredLevelOpensTheNewLevelsPopUpOnce) {
  LaunchWithStandardWorlds(2);
  // Two worlds of three levels hold six levels, so completing six leaves no next level for Play to
  // start.
  CompleteStandard(6);
  Tap("PlayButton");
  Tap("PlayButton");  // only one pop-up stays, and the menu stays
  Seconds(0.8);
  EXPECT_EQ(Scene(), Scenes::MAIN_MENU);
  EXPECT_EQ(engine_->FindObjectsOfType<UI_NewLevelSoonAnimation>().size(), 1u);

  Tap("NewLevelsSoon/OkButton");
  Seconds(0.8);
  EXPECT_FALSE(Exists("NewLevelsSoon")) << "closed in the menu, it fades out and goes";
  EXPECT_EQ(Scene(), Scenes::MAIN_MENU);
}

TEST_F(MenuTest, TheSkinsPanelHidesTheMenuButtonsUntilItCloses) {
  Launch();
  // The panel hides the buttons through their group's alpha and interactable flag and does not
  // destroy them, so this pointer can be read both while the panel is open and after it closes.
  auto* buttons = Find("Buttons")->GetComponent<engine::CanvasGroup>();
  Tap("SkinsButton");
  Seconds(0.5);
  ASSERT_TRUE(Exists("SkinsListPanel"));
  EXPECT_FLOAT_EQ(buttons->alpha, 0.0f);
  EXPECT_FALSE(buttons->interactable);
  EXPECT_FALSE(Find("MenuCanvas/Title")->activeSelf());

  Tap("SkinsListPanel/Close");
  Seconds(0.5);
  EXPECT_FLOAT_EQ(buttons->alpha, 1.0f);
  EXPECT_TRUE(buttons->interactable);
  EXPECT_TRUE(Find("MenuCanvas/Title")->activeSelf());
}

TEST_F(MenuTest, TheModeUnlockedPanelNamesItsModeAndLeadsToTheMenu) {
  Launch();
  // The panel is made straight from its template, so no stars or progress are needed to see it.
  ASSERT_NE(engine::Templates::Instantiate("UI/ModeUnlocked_Kunais"), nullptr);
  Seconds(0.6);
  EXPECT_EQ(Find("ModeUnlocked_Kunais/ModeName")->GetComponent<engine::Text>()->text, "Kunais");
  // Launch has already passed through the main menu, so the count so far is the baseline and only
  // the difference is checked.
  const int menus = trace_->Count(R"("kind":"scene","name":"MainMenu")");
  Tap("ModeUnlocked_Kunais/GoButton");
  Seconds(2.0);
  EXPECT_EQ(trace_->Count(R"("kind":"scene","name":"MainMenu")") - menus, 1);
}

// ---- level picker ----

class LevelPickerTest : public MenuTest {
 protected:
  // A failed ASSERT in a helper returns from the helper alone, so the calling test still runs on
  // after it.
  void OpenPicker() {
    Tap("LevelsButton");
    Seconds(0.6);
    ASSERT_TRUE(Exists("LevelPicker"));
  }
  void ClosePicker() {
    Tap("LevelPicker/Close");
    Seconds(0.5);
    // The old picker must be gone before another is opened, or a path lookup could find the wrong
    // one.
    ASSERT_FALSE(Exists("LevelPicker"));
  }
  // Looked up on every call, because the picker is destroyed on closing and a pointer from one
  // opening must not be used in the next.
  engine::ScrollRect* Scroll() { return Find("LevelPicker/Scroll")->GetComponent<engine::ScrollRect>(); }
  // Counts the active direct children with that name, so a panel that exists but is hidden does
  // not count.
  int MoreLevelsPanels() {
    int n = 0;
    for (engine::Transform* child : Find("LevelPicker/Line")->transform()->children())
      if (child->gameObject()->name() == "MoreLevelsPanel" && child->gameObject()->activeSelf()) ++n;
    return n;
  }
  // Keyed by absolute level id, so two tiles with the same id would collapse into one entry and
  // the map's size is the number of distinct levels shown.
  std::map<int, UI_LevelTile*> Tiles() {
    std::vector<UI_LevelTile*> tiles;
    Find("LevelPicker")->GetComponentsInChildren(tiles);
    std::map<int, UI_LevelTile*> byLevel;
    for (UI_LevelTile* tile : tiles) byLevel[tile->absoluteLevelId] = tile;
    return byLevel;
  }
};

TEST_F(LevelPickerTest, TheListOpensAtTheWorldOfTheLastUnlockedLevel) {
  LaunchWithStandardWorlds(5);
  struct Case {
    int completed;  // levels won; the next one is the last unlocked
    // 1 is the top of the list and 0 the bottom. With five worlds, world w is expected at 1 - (w -
    // 1) / 4: six completed levels open level 7, the first of world 3, which gives 0.5.
    float scroll;
    int moreLevels;
  };
  const Case cases[] = {
      {0, 1.0f, 0},   // world 1: the top
      {6, 0.5f, 0},   // world 3 of 5: 1 - 2/4
      {15, 0.0f, 1},  // past the last level: the last world, with the more-levels panel
  };
  for (const Case& c : cases) {
    // Wipes what the row before completed, so a row's result does not depend on its place in the
    // table.
    GameProgress::instance()->GetProgress(GameMode::Standard)->DeleteProgress();
    CompleteStandard(c.completed);
    OpenPicker();
    // Five worlds of three levels make 15 tiles, however many of them are unlocked.
    EXPECT_EQ(Tiles().size(), 15u) << "every world has its section";
    EXPECT_NEAR(Scroll()->verticalNormalizedPosition(), c.scroll, 1e-3) << c.completed;
    EXPECT_EQ(MoreLevelsPanels(), c.moreLevels) << c.completed;
    ClosePicker();
  }
}

TEST_F(LevelPickerTest, TilesShowLocksAndScoreColoursAndUnlockAllOpensThemAll) {
  LaunchWithStandardWorlds(2);
  GameProgress* progress = GameProgress::instance();
  progress->SetProgress(GameMode::Standard, 1, 3);
  progress->SetProgress(GameMode::Standard, 2, 1);
  progress->SetProgress(GameMode::Standard, 3, 0);  // skipped: open, without a score
  OpenPicker();
  std::map<int, UI_LevelTile*> tiles = Tiles();
  struct Expect {
    int level;
    bool locked;
    engine::Color number;
  };
  // Score 3 gives the full-star colour and score 1 the basic one. Level 3 was passed with score 0
  // and level 4 is the next open one, so neither has a score and both use the unlocked colour.
  // Level 5 comes after an uncompleted level and stays locked.
  const Expect expected[] = {
      {1, false, tiles[1]->FullStarColor},
      {2, false, tiles[2]->BasicColor},
      {3, false, tiles[3]->UnlockedColor},
      {4, false, tiles[4]->UnlockedColor},
      {5, true, {}},
  };
  for (const Expect& e : expected) {
    UI_LevelTile* tile = tiles[e.level];
    EXPECT_EQ(tile->LockedTile->activeSelf(), e.locked) << e.level;
    EXPECT_EQ(tile->NormalTile->gameObject()->activeSelf(), !e.locked) << e.level;
    EXPECT_EQ(tile->LevelNumber->text, std::to_string(e.level));
    // A locked row carries only a default colour, so its number's colour is not compared.
    if (!e.locked) {
      EXPECT_EQ(tile->LevelNumber->color, e.number) << e.level;
    }
  }
  // The expected colours are read from the tiles themselves, so they also have to differ from each
  // other; if they were equal, the loop above could not tell a right choice from a wrong one.
  EXPECT_NE(tiles[1]->FullStarColor, tiles[1]->BasicColor);
  EXPECT_NE(tiles[1]->BasicColor, tiles[1]->UnlockedColor);
  ClosePicker();

  // The flag is static and would carry over into later tests, so it is set only around the
  // opening. The tiles keep the lock state they were given then, which is why they can be checked
  // after it is cleared.
  Globals::UnlockAll = true;
  OpenPicker();
  Globals::UnlockAll = false;
  for (const auto& [level, tile] : Tiles()) EXPECT_FALSE(tile->isLocked) << level;
}

TEST_F(LevelPickerTest, ReachingTheBottomShowsTheMoreLevelsPanelOnce) {
  LaunchWithStandardWorlds(5);
  OpenPicker();
  EXPECT_EQ(MoreLevelsPanels(), 0);
  // Goes to the bottom and back to the top three times, with two frames after each move for the
  // list to react. A panel added on every arrival would make the count 3 instead of 1.
  for (int i = 0; i < 3; ++i) {
    Scroll()->SetVerticalNormalizedPosition(0.0f);
    Frames(2);
    Scroll()->SetVerticalNormalizedPosition(1.0f);
    Frames(2);
  }
  EXPECT_EQ(MoreLevelsPanels(), 1);
}

TEST_F(LevelPickerTest, ATilePressStartsItsLevel) {
  LaunchWithStandardWorlds(2);
  // Levels 1 to 3 are open and the middle one is pressed, which shows that the tile decides the
  // level and not the last unlocked one.
  CompleteStandard(2);
  OpenPicker();
  Tap("LevelPicker/Level2");
  EXPECT_EQ(SelectedLevel(), 2);
  Seconds(2.0);
  EXPECT_EQ(Scene(), Scenes::GAME_ROOM);
}

// ---- options and rate-us ----

class OptionsTest : public MenuTest {
 protected:
  void OpenOptions() {
    Tap("OptionsButton");
    Seconds(0.7);
    ASSERT_TRUE(Exists("OptionsPanel"));
  }
  // Counts over the whole capture, which begins with the fixture, so tests take a count before an
  // action and compare the difference after it.
  int Logged(const std::string& text) const { return trace_->Count(text); }
};

TEST_F(OptionsTest, SoundOffMutesAtOnceAndSurvivesARestart) {
  Launch();
  OpenOptions();
  Tap("OptionsPanel/Sound/Toggle");
  Seconds(0.5);  // the switch announces its state once its pin has moved
  EXPECT_FALSE(Data().sound);
  EXPECT_TRUE(AudioController::instance->IsMasterMuted());
  EXPECT_TRUE(Data().music) << "only the pressed switch changes";

  // The mute is checked before the options panel is opened in the new run, so it cannot come from
  // the panel's switch.
  Launch();
  EXPECT_FALSE(Data().sound);
  EXPECT_TRUE(AudioController::instance->IsMasterMuted()) << "muted from the start of the next run";
  OpenOptions();
  EXPECT_FALSE(Find("OptionsPanel/Sound/Toggle")->GetComponent<UI_OptionsToggle>()->isOn);
  EXPECT_TRUE(Find("OptionsPanel/Music/Toggle")->GetComponent<UI_OptionsToggle>()->isOn);
}

// A second close (the back key) while the panel leaves does not start its fade over again.
TEST_F(OptionsTest, BackWhileClosingStartsNoSecondClosing) {
  Launch();
  OpenOptions();
  auto* backdrop = Find("OptionsPanel/Shadow")->GetComponent<engine::CanvasGroup>();
  Tap("OptionsPanel/Close");
  Seconds(0.2);
  const float fading = backdrop->alpha;
  // Makes sure the fade is really under way; with the backdrop still at full strength, the
  // comparison after the key would prove nothing.
  ASSERT_LT(fading, 0.8f);
  input_->Key("Escape");
  Frames(1);
  // A fade begun again would lift the alpha back up, while the running one can only hold or lower
  // it.
  EXPECT_LE(backdrop->alpha, fading);
  Seconds(0.3);
  EXPECT_FALSE(Exists("OptionsPanel"));
}

TEST_F(OptionsTest, PrivacyOpensTheMenuInTheUnionAndThePageElsewhere) {
  struct Case {
    const char* lang;
    bool menu;
  };
  const char* saved = std::getenv("LANG");
  // Copied into a string because setenv may invalidate the text that getenv returned; a null
  // result becomes an empty string.
  const std::string previous = saved ? saved : "";
  Launch();
  OpenOptions();
  for (const Case& c : {Case{"de_DE.UTF-8", true}, Case{"en_US.UTF-8", false}}) {
    // The options panel is already open when the language changes, so the choice has to be made at
    // the press and not at start-up.
    setenv("LANG", c.lang, 1);
    const int opened = Logged("Browser: open " + Globals::instance()->privacyPolicyLink);
    Tap("OptionsPanel/Privacy");
    Frames(2);
    EXPECT_EQ(Exists("RODO_Privacy_Menu"), c.menu) << c.lang;
    EXPECT_EQ(Logged("Browser: open " + Globals::instance()->privacyPolicyLink) - opened, c.menu ? 0 : 1) << c.lang;
    // Removed at once, so the next row starts without it; the second row expects no menu and would
    // otherwise find the first one's.
    if (engine::GameObject* menu = Find("RODO_Privacy_Menu")) engine_->DestroyImmediate(menu);
  }
  setenv("LANG", previous.c_str(), 1);
  Tap("OptionsPanel/OurGames");
  EXPECT_EQ(engine::Browser::LastOpenedURL(), Globals::instance()->ourGamesLink);
}

TEST_F(OptionsTest, OnlyFiveStarsOpenTheStorePage) {
  struct Case {
    const char* name;
    std::vector<std::string> taps;
    bool rated;
    int storeOpened;
    const char* report;  // the rate_us report's result, or none
  };
  // Four stars count as rated but open no store page and send no report, while five do both.
  // Closing sends a report with result 1 and leaves the game unrated.
  const Case cases[] = {
      {"four stars", {"RateAppPanel/Star4", "RateAppPanel/RateButton"}, true, 0, nullptr},
      {"five stars", {"RateAppPanel/Star5", "RateAppPanel/RateButton"}, true, 1, R"("rate_result":5)"},
      {"closed", {"RateAppPanel/Close"}, false, 0, R"("rate_result":1)"},
  };
  Launch();
  const std::string store = "Browser: open " + Globals::instance()->rateAppLink;
  for (const Case& c : cases) {
    // All rows share one launch, so the flag left by the row before is cleared, and the trace
    // counts below are compared as differences.
    Data().gameRated = false;
    const int opened = Logged(store), reports = Logged(R"("name":"rate_us")");
    const int reported = c.report ? Logged(c.report) : 0;
    ASSERT_NE(engine::Templates::Instantiate("RateAppPanel"), nullptr);
    Seconds(0.5);  // the panel answers once it has faded in
    EXPECT_FALSE(Data().lastShownRateUsPanel.empty()) << c.name;
    // Each tap steps four frames, so the star is chosen before the rate button is pressed.
    for (const std::string& tap : c.taps) Tap(tap);
    EXPECT_EQ(Data().gameRated, c.rated) << c.name;
    EXPECT_EQ(Logged(store) - opened, c.storeOpened) << c.name;
    EXPECT_EQ(Logged(R"("name":"rate_us")") - reports, c.report ? 1 : 0) << c.name;
    if (c.report) {
      EXPECT_EQ(Logged(c.report) - reported, 1) << c.name;
    }
    // After a rating the panel stays up with its thanks until OK is tapped; in the closed row it
    // is already leaving.
    if (c.rated) {
      EXPECT_TRUE(Find("RateAppPanel/Thanks")->activeSelf()) << c.name;
      Tap("RateAppPanel/OkButton");
    }
    Frames(2);
    EXPECT_FALSE(Exists("RateAppPanel")) << c.name;
  }
}

TEST_F(OptionsTest, TheRateButtonWaitsForAStar) {
  Launch();
  ASSERT_NE(engine::Templates::Instantiate("RateAppPanel"), nullptr);
  Seconds(0.5);
  // No star is chosen, so the press must change nothing: the game stays unrated and the Rate
  // object stays active.
  Tap("RateAppPanel/RateButton");
  EXPECT_FALSE(Data().gameRated);
  EXPECT_TRUE(Find("RateAppPanel/Rate")->activeSelf());
}

}  // namespace
