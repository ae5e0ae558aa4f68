// The level controller's arithmetic: restart progress and how the backdrop covers the view.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/level_background_manager.h"

namespace {

TEST(RestartProgressTest, IsTheShareKilledRoundedHalfToEvenAndNeverAFinishedStage) {
  struct Case {
    int remaining, total, expected;
  };
  for (const Case& c : {
           Case{2, 2, 0},   // none killed
           Case{1, 2, 50},  //
           Case{0, 2, 99},  // all killed still reads as unfinished
           Case{1, 3, 67},  // 33.33 remaining rounds to 33
           Case{1, 8, 88},  // 12.5 remaining rounds to 12 (even)
           Case{3, 8, 62},  // 37.5 remaining rounds to 38 (even)
           Case{0, 0, 0},   // a level with nothing counted made no progress
           Case{5, 2, 0},   // more remaining than appeared cannot go below 0
       }) {
    EXPECT_EQ(GameController::RestartProgress(c.remaining, c.total), c.expected)
        << c.remaining << " of " << c.total << " remaining";
  }
}

TEST(CoverScaleTest, TheBackdropCoversTheTallerOrTheWiderSideOfTheView) {
  // Portrait 9:16 with half-height 16.2: 32.4 units tall, 18.225 wide.
  EXPECT_FLOAT_EQ(LevelBackgroundManager::CoverScale(0.6f, 1.0f, 16.2f, 9.0f / 16.0f), 32.4f);
  // A very wide view is covered by the width instead.
  EXPECT_FLOAT_EQ(LevelBackgroundManager::CoverScale(0.6f, 1.0f, 5.0f, 3.0f), 50.0f);
  // A sprite with no area keeps its scale rather than blowing up.
  EXPECT_FLOAT_EQ(LevelBackgroundManager::CoverScale(0.0f, 1.0f, 16.2f, 0.5625f), 1.0f);
}

}  // namespace
