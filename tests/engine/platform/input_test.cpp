/*
 * Queues pointer, key and text events on the input system and reads them back frame by frame
 * through engine::Input. Events apply in queue order until one would change a button or key that
 * already changed in that frame; it and the events behind it then wait for the next frame. Most
 * tests therefore queue a burst, call Frames(1) repeatedly and check which edges, held states and
 * positions each frame shows.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/time/time.h"
#include "support/engine_fixture.h"

namespace {

using engine::Key;
using engine::TouchPhase;
using engine::Vec2;
using engine::Input::GetKey;
using engine::Input::GetKeyDown;
using engine::Input::GetKeyUp;
using engine::Input::GetMouseButton;
using engine::Input::GetMouseButtonDown;
using engine::Input::GetMouseButtonUp;

class InputTest : public testing_support::EngineTest {
 protected:
  engine::InputSystem& input() { return engine_.GetSystem<engine::InputSystem>(); }
};

TEST_F(InputTest, PressAndReleaseInOneFrameShowOnConsecutiveFrames) {
  input().QueueButtonDown(0, {10, 20});
  // Applied in the same frame, this release would hide the press from anything that polls the held
  // state. It waits a frame, and its position (30, 40) waits with it.
  input().QueueButtonUp(0, {30, 40});
  Frames(1);
  EXPECT_TRUE(GetMouseButtonDown(0));
  EXPECT_TRUE(GetMouseButton(0));
  EXPECT_FALSE(GetMouseButtonUp(0));
  EXPECT_EQ(engine::Input::mousePosition(), Vec2(10, 20));
  Frames(1);
  EXPECT_FALSE(GetMouseButtonDown(0));
  EXPECT_FALSE(GetMouseButton(0));
  EXPECT_TRUE(GetMouseButtonUp(0));
  EXPECT_EQ(engine::Input::mousePosition(), Vec2(30, 40));
  Frames(1);
  EXPECT_FALSE(GetMouseButtonUp(0));
}

TEST_F(InputTest, DeferredChangesKeepTheirOrder) {
  // down, up, down in one frame: three frames, and the move queued last lands with the last press.
  input().QueueButtonDown(0, {1, 1});
  input().QueueButtonUp(0, {2, 2});
  input().QueueButtonDown(0, {3, 3});
  // A move changes no button, yet it may not overtake the waiting release: the first frame stays
  // at (1, 1), and the third applies the press at (3, 3) and then this move.
  input().QueuePointerMove({4, 4});
  Frames(1);
  EXPECT_TRUE(GetMouseButtonDown(0));
  EXPECT_EQ(engine::Input::mousePosition(), Vec2(1, 1));
  Frames(1);
  EXPECT_TRUE(GetMouseButtonUp(0));
  Frames(1);
  EXPECT_TRUE(GetMouseButtonDown(0));
  EXPECT_EQ(engine::Input::mousePosition(), Vec2(4, 4));
}

TEST_F(InputTest, ManyMovesBetweenFramesKeepTheLast) {
  input().QueueButtonDown(0, {0, 0});
  // All the moves fit into the frame of the press and the last one wins. The release behind them
  // is held back, so its (5, 5) does not hide (1000, 1).
  for (int i = 1; i <= 1000; ++i) input().QueuePointerMove({static_cast<float>(i), 1});
  input().QueueButtonUp(0, {5, 5});
  Frames(1);
  EXPECT_TRUE(GetMouseButtonDown(0));
  EXPECT_EQ(engine::Input::mousePosition(), Vec2(1000, 1));
  Frames(1);
  EXPECT_TRUE(GetMouseButtonUp(0));
  EXPECT_EQ(engine::Input::mousePosition(), Vec2(5, 5));
}

TEST_F(InputTest, PressWhileHeldIsOnlyAMove) {
  input().QueueButtonDown(0, {1, 1});
  Frames(1);
  // The button is already down, so there is no second down edge; only the position is taken over.
  input().QueueButtonDown(0, {5, 5});
  Frames(1);
  EXPECT_FALSE(GetMouseButtonDown(0));
  EXPECT_TRUE(GetMouseButton(0));
  EXPECT_EQ(engine::Input::mousePosition(), Vec2(5, 5));
  // A release with nothing held changes nothing either.
  input().QueueButtonUp(0, {5, 5});
  // The first release ends the press. This one finds nothing held, so it yields no up edge in the
  // following frame but still moves the pointer.
  input().QueueButtonUp(0, {6, 6});
  Frames(1);
  EXPECT_TRUE(GetMouseButtonUp(0));
  Frames(1);
  EXPECT_FALSE(GetMouseButtonUp(0));
  EXPECT_EQ(engine::Input::mousePosition(), Vec2(6, 6));
}

TEST_F(InputTest, TouchFollowsThePrimaryPointer) {
  EXPECT_EQ(engine::Input::touchCount(), 0);
  struct Step {
    std::function<void(engine::InputSystem&)> feed;
    int count;
    TouchPhase phase;
    Vec2 delta;
  };
  // The rows form one sequence on the same engine, a frame each, so their order matters. The move
  // from (100, 200) to (110, 190) gives the delta (10, -10); the release at the same spot gives
  // none. The last row shows that GetTouch(0) still answers when there is no touch, with the phase
  // Canceled.
  const Step steps[] = {
      {[](auto& in) {
         in.QueueButtonDown(0, {100, 200});
       },
       1,
       TouchPhase::Began,
       {0, 0}},
      {[](auto&) {}, 1, TouchPhase::Stationary, {0, 0}},
      {[](auto& in) {
         in.QueuePointerMove({110, 190});
       },
       1,
       TouchPhase::Moved,
       {10, -10}},
      {[](auto& in) {
         in.QueueButtonUp(0, {110, 190});
       },
       1,
       TouchPhase::Ended,
       {0, 0}},
      {[](auto&) {}, 0, TouchPhase::Canceled, {0, 0}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].feed(input());
    Frames(1);
    // Adds the row's index to failure messages, as all rows share the same checks.
    SCOPED_TRACE(i);
    EXPECT_EQ(engine::Input::touchCount(), steps[i].count);
    engine::Touch t = engine::Input::GetTouch(0);
    EXPECT_EQ(t.phase, steps[i].phase);
    EXPECT_EQ(t.deltaPosition, steps[i].delta);
  }
}

TEST_F(InputTest, OutOfRangeQueriesAreSafe) {
  input().QueueButtonDown(0, {1, 1});
  // Button 7 and the bounds None and Count are queued beside a valid press, so that bad values
  // meet the frame's processing as well as the queries below.
  input().QueueButtonDown(7, {1, 1});
  input().QueueKeyDown(Key::None);
  input().QueueKeyDown(Key::Count);
  Frames(1);
  EXPECT_FALSE(GetMouseButton(-1));
  EXPECT_FALSE(GetMouseButton(3));
  // With one touch present, index 1 is just past the end; a fingerId of -1 marks the answer as no
  // touch.
  EXPECT_EQ(engine::Input::GetTouch(1).fingerId, -1);
  EXPECT_EQ(engine::Input::GetTouch(-1).phase, TouchPhase::Canceled);
  EXPECT_FALSE(GetKey(Key::None));
  EXPECT_FALSE(engine::Input::anyKeyDown() && !GetMouseButtonDown(0));
}

TEST_F(InputTest, KeyPressAndReleaseInOneFrame) {
  input().QueueKeyDown(Key::Escape);
  input().QueueKeyUp(Key::Escape);
  input().QueueKeyDown(Key::A);  // another key changes in the same frame as before it
  Frames(1);
  EXPECT_TRUE(GetKeyDown(Key::Escape));
  EXPECT_TRUE(GetKey(Key::Escape));
  // A itself has not changed in this frame, but letting it pass the waiting release of Escape
  // would break the queue's order.
  EXPECT_FALSE(GetKeyDown(Key::A));  // it queued after the deferred release
  Frames(1);
  EXPECT_TRUE(GetKeyUp(Key::Escape));
  EXPECT_FALSE(GetKey(Key::Escape));
  EXPECT_TRUE(GetKeyDown(Key::A));
  Frames(1);
  EXPECT_FALSE(GetKeyUp(Key::Escape));
  EXPECT_TRUE(GetKey(Key::A));
}

TEST_F(InputTest, ReleaseAllLiftsHeldAndQueuedPresses) {
  input().QueueKeyDown(Key::Space);
  Frames(1);
  input().QueueButtonDown(0, {3, 4});  // still queued when focus goes
  // Lifts the queued press as well as the held key. The press is applied first, so the button's
  // release waits a frame, and the release of Space waits behind it.
  input().QueueReleaseAll();
  Frames(1);
  EXPECT_TRUE(GetMouseButtonDown(0));
  EXPECT_TRUE(GetKey(Key::Space));  // queued behind the deferred release
  Frames(1);
  EXPECT_TRUE(GetKeyUp(Key::Space));
  EXPECT_TRUE(GetMouseButtonUp(0));
  EXPECT_FALSE(GetMouseButton(0));
  EXPECT_EQ(engine::Input::mousePosition(), Vec2(3, 4));
}

TEST_F(InputTest, TextLastsOneFrame) {
  input().QueueText("ab");
  // Text queued within one frame is joined in order, and the next frame starts empty again.
  input().QueueText("c");
  Frames(1);
  EXPECT_EQ(engine::Input::inputString(), "abc");
  Frames(1);
  EXPECT_EQ(engine::Input::inputString(), "");
}

TEST_F(InputTest, SourcesFeedAtTheStartOfTheFrameWithItsGameTime) {
  struct AtTime : engine::InputSource {
    // No frame has a negative time, so -1 would show that Feed never ran.
    double seenTime = -1;
    void Feed(engine::InputSystem& in) override {
      seenTime = engine::Time::timeAsDouble();
      in.QueueButtonDown(0, {7, 8});
      // The list of sources changes while it is being walked, which the input system has to allow.
      // The source is also a local of the test, so it must be off the list before the test body
      // ends and the fixture's engine lives on.
      in.RemoveSource(this);  // a source may leave while feeding
    }
  } source;
  input().AddSource(&source);
  input().AddSource(&source);  // added once only
  Frames(1);
  EXPECT_NEAR(source.seenTime, 0.02, 1e-9);
  EXPECT_TRUE(GetMouseButtonDown(0));
  Frames(1);
  // Still the time of the first frame: a second Feed would have stored a later one, so the source
  // is really gone.
  EXPECT_NEAR(source.seenTime, 0.02, 1e-9);
}

TEST_F(InputTest, PointerOverUiAsksTheInstalledQueryAtThePointer) {
  EXPECT_FALSE(engine::Input::IsPointerOverUi());
  // A position the test never sends, so the later comparison proves the query was called with the
  // pointer's position.
  Vec2 asked{-1, -1};
  engine::Input::SetPointerOverUiQuery([&asked](Vec2 p) {
    asked = p;
    return p.y > 500;
  });
  input().QueuePointerMove({10, 600});
  Frames(1);
  EXPECT_TRUE(engine::Input::IsPointerOverUi());
  EXPECT_EQ(asked, Vec2(10, 600));
  input().QueuePointerMove({10, 100});
  Frames(1);
  EXPECT_FALSE(engine::Input::IsPointerOverUi());
}

TEST(InputWithoutEngine, ReadsAsNoInput) {
  // Uses TEST without the engine fixture; an engine left alive by another test would make the
  // checks below meaningless.
  ASSERT_EQ(engine::Engine::CurrentOrNull(), nullptr);
  EXPECT_FALSE(GetMouseButton(0));
  EXPECT_EQ(engine::Input::touchCount(), 0);
  EXPECT_EQ(engine::Input::acceleration(), engine::Acceleration{});
  // The query would answer true, so the false below shows that without an engine it is not
  // consulted.
  engine::Input::SetPointerOverUiQuery([](Vec2) { return true; });
  EXPECT_FALSE(engine::Input::IsPointerOverUi());
}

TEST(KeyNames, RoundTripAndExactSpelling) {
  // Starts at 1 to leave out Key::None and stops before Count, neither of which is a key with a
  // name.
  for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
    auto key = static_cast<Key>(i);
    // KeyFromName returns an optional, and an empty one never equals a key, so an unknown name
    // fails here too.
    ASSERT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << engine::KeyName(key);
  }
  // Wrong case, aliases, near misses and the two bounds: a lookup that ignored case or matched
  // prefixes would accept some of them.
  for (const char* bad : {"", "None", "Count", "escape", "ESC", "F13", "0", "Alpha10"})
    EXPECT_FALSE(engine::KeyFromName(bad).has_value()) << bad;
}

}  // namespace
