/*
 * Plays parsed scripts into a running engine and reads the result back through the normal input
 * queries. The fixture parses the text, gives the entries to a player and adds that player to the
 * input system as a source; from then on, advancing frames makes entries take effect. A separate
 * test fixes the mapping from world to screen points, on which the expected mouse positions rest.
 */
#include "app/script_player.h"

#include <gtest/gtest.h>

#include "app/screen_mapping.h"
#include "engine/core/trace.h"
#include "engine/platform/input.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vec2;
using engine::Input::GetKey;
using engine::Input::GetKeyDown;
using engine::Input::GetKeyUp;
using engine::Input::GetMouseButton;
using engine::Input::GetMouseButtonDown;
using engine::Input::GetMouseButtonUp;

class ScriptPlayerTest : public testing_support::EngineTest {
 protected:
  // Call it once, before the first frame. A failed ASSERT leaves just this method: player_ is then
  // still null and the test body goes on.
  void Play(const char* json) {
    app::InputScript parsed = app::ParseInputScript(json, "test.json");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    player_ = std::make_unique<app::ScriptPlayer>(std::move(parsed.entries));
    // The input system gets a plain pointer while player_ keeps ownership, so the source must be
    // taken out again before the player is destroyed.
    engine_.GetSystem<engine::InputSystem>().AddSource(player_.get());
  }
  ~ScriptPlayerTest() override {
    // This body runs before player_ and the base's engine_ are destroyed, so both are still
    // usable. player_ is null if the script did not parse.
    if (player_) engine_.GetSystem<engine::InputSystem>().RemoveSource(player_.get());
  }
  std::unique_ptr<app::ScriptPlayer> player_;
};

TEST(ScreenMapping, DefaultViewCentresTheOriginOnA540By960Screen) {
  engine::Engine engine(testing_support::TestConfig());
  struct Case {
    Vec2 world, screen;
  };
  // The view reaches 16.2 units up and down; by the screen's proportions that gives 16.2 * 540 /
  // 960 = 9.1125 units to each side.
  const float halfWidth = 16.2f * 540.0f / 960.0f;
  const Case cases[] = {
      {{0, 0}, {270, 480}},
      {{0, 16.2f}, {270, 960}},
      {{-halfWidth, -16.2f}, {0, 0}},
      {{halfWidth, 0}, {540, 480}},
  };
  for (const Case& c : cases) {
    Vec2 s = app::WorldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.world.x << "," << c.world.y;
  }
}

TEST_F(ScriptPlayerTest, EntriesApplyAtTheFirstFrameThatReachesTheirTime) {
  // Frames end at 0.02, 0.04, 0.06...: t = 0.05 lands on frame 3, t = 0.06 exactly on frame 3 too.
  Play(R"([{"t": 0.05, "press": [0, 0]}, {"t": 0.06, "move": [10, 20], "screen": true},
           {"t": 0.1, "release": [0, 16.2]}])");
  Frames(2);
  // Two frames reach 0.04 s, still short of the press at 0.05 s.
  EXPECT_FALSE(GetMouseButton(0));
  Frames(1);
  EXPECT_TRUE(GetMouseButtonDown(0));
  EXPECT_EQ(engine::Input::mousePosition(), Vec2(10, 20));  // the press, then the move, in one frame
  Frames(1);
  EXPECT_TRUE(GetMouseButton(0));
  // Frame 4 ends at 0.08 s, so the release at 0.1 s is still to come.
  EXPECT_FALSE(player_->finished());
  Frames(1);
  EXPECT_TRUE(GetMouseButtonUp(0));
  // World y = 16.2 is the top edge of the view, which maps to pixel 960.
  EXPECT_NEAR(engine::Input::mousePosition().y, 960.0f, 1e-3);
  EXPECT_TRUE(player_->finished());
  EXPECT_DOUBLE_EQ(player_->endTime(), 0.1);
}

TEST_F(ScriptPlayerTest, KeyEntryPressesThenReleasesNextFrame) {
  Play(R"([{"t": 0, "key": "Escape"}])");
  Frames(1);
  EXPECT_TRUE(GetKeyDown(engine::Key::Escape));
  Frames(1);
  EXPECT_TRUE(GetKeyUp(engine::Key::Escape));
  EXPECT_FALSE(GetKey(engine::Key::Escape));
}

TEST_F(ScriptPlayerTest, AppliedEntriesAreTracedAndScreenshotsCollected) {
  engine::Trace::Capture trace;
  Play(R"([{"t": 0, "press": [0, 0]}, {"t": 0, "key": "F1"}, {"t": 0.02, "screenshot": "a.png"}])");
  // True before any frame has run, so it reports entries still waiting, not requests already made.
  EXPECT_TRUE(player_->HasScreenshots());
  Frames(1);
  // The first frame ends at 0.02 s, so the screenshot entry at that time is applied along with the
  // two at 0.
  ASSERT_EQ(trace.Count("\"kind\":\"input\""), 3);
  // The press was given as world point (0, 0) and is traced in pixels, as the centre of the 540 by
  // 960 screen.
  EXPECT_EQ(trace.lines()[0], R"({"frame":1,"t":0.02,"kind":"input","action":"press","x":270.0,"y":480.0})");
  EXPECT_EQ(trace.lines()[1], R"({"frame":1,"t":0.02,"kind":"input","action":"key","key":"F1"})");
  EXPECT_EQ(trace.lines()[2], R"({"frame":1,"t":0.02,"kind":"input","action":"screenshot","path":"a.png"})");
  EXPECT_EQ(player_->TakeScreenshotRequests(), std::vector<std::string>{"a.png"});
  // Taking the requests empties the list, so a picture is not asked for twice.
  EXPECT_TRUE(player_->TakeScreenshotRequests().empty());
}

}  // namespace
