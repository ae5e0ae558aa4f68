/*
 * Builds small tracks and walkers in an engine scene and checks how a distance along a track maps
 * to a point, and how a walker moves along it over time. Track and Walker fill in the fields while
 * the object is inactive and activate it last, so Awake sees the finished setup. Track tests query
 * the Guideway directly, while walker tests advance the scene with Frames or Seconds and then read
 * the walker. The distances rest on a step of 0.02 s, so speed 1 covers 0.02 units per step.
 */
#include "props/guideway.h"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.h"
#include "props/guideway_walker.h"
#include "props_fixture.h"

namespace props_test {
namespace {

class GuidewayTest : public PropsTest {
 protected:
  Guideway* Track(std::vector<Vec2> points, bool closed, Vec2 at = {}) {
    GameObject* o = CreateInactive("Guideway", at);
    auto* g = o->AddComponent<Guideway>();
    g->points = std::move(points);
    g->closedLoop = closed;
    o->SetActive(true);
    return g;
  }
  // Unit square whose first corner lies at world {10, 20}. Because of the offset, points returned
  // without the object's position fail the tests. The length is 4 when closed and 3 when open.
  Guideway* Square(bool closed = true) { return Track({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, closed, {10, 20}); }

  GuidewayWalker* Walker(Guideway* track, WalkerMoveType type, float speed, float startPosition = 0.0f,
                         WalkerMoveDirection dir = WalkerMoveDirection::Forward, float delay = 0.0f) {
    GameObject* o = CreateInactive("Walker");
    o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* w = o->AddComponent<GuidewayWalker>();
    if (track) w->guideway = track;
    w->moveType = type;
    w->speed = speed;
    w->startPosition = startPosition;
    w->startMoveDirection = dir;
    w->startDelay = delay;
    o->SetActive(true);
    return w;
  }
};

void ExpectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
}

struct PointCase {
  bool closed;
  float distance;
  Vec2 expected;  // relative to the guideway's position
};

class GuidewayPointTest : public GuidewayTest, public ::testing::WithParamInterface<PointCase> {};

// The distance is used up side by side. At 3.5 on the closed square three sides take 3, and the
// remaining 0.5 lies on the side from {0, 1} back to {0, 0}, giving {0, 0.5}. The open square
// lacks that side, so 9 stops at {0, 1}.
TEST_P(GuidewayPointTest, PointAtDistanceFollowsTheSidesAndClampsAtTheEnds) {
  Guideway* g = Square(GetParam().closed);
  ExpectNear(g->GetPointAtDistance(GetParam().distance), Vec2{10, 20} + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Square, GuidewayPointTest,
                         ::testing::Values(PointCase{true, 3.5f, {0, 0.5f}},  // halfway along the closing side
                                           PointCase{true, 0.5f, {0.5f, 0}},
                                           PointCase{true, 2.0f, {1, 1}},   // exactly on a corner
                                           PointCase{true, -1.0f, {0, 0}},  // before the start: first corner
                                           PointCase{true, 9.0f, {0, 0}},   // past the end of a loop: start again
                                           PointCase{false, 9.0f, {0, 1}},  // past the end of an open walk
                                           PointCase{false, 2.5f, {0.5f, 1}}));

TEST_F(GuidewayTest, LengthsIncludeTheClosingSideOnlyWhenClosed) {
  Guideway* closed = Square(true);
  Guideway* open = Square(false);
  EXPECT_FLOAT_EQ(closed->MaxDistance(), 4.0f);
  EXPECT_FLOAT_EQ(open->MaxDistance(), 3.0f);
  EXPECT_EQ(open->PointsCount(), 4);
  ExpectNear(open->StartPoint(), {10, 20});
  ExpectNear(open->EndPoint(), {10, 21});
  ExpectNear(closed->GetPointAtPercent(0.25f), {11, 20});
}

TEST_F(GuidewayTest, TwoCornerTrackAndRepeatedCornersNeverDivideByZero) {
  Guideway* line = Track({{0, 0}, {0, 4}}, false);
  ExpectNear(line->GetPointAtDistance(1.0f), {0, 1});
  // The first side has length zero, so dividing the distance by its length would give 0 / 0. A NaN
  // fails ExpectNear, since no comparison with it holds.
  Guideway* doubled = Track({{0, 0}, {0, 0}, {2, 0}}, false);
  ExpectNear(doubled->GetPointAtDistance(0.0f), {0, 0});
  ExpectNear(doubled->GetPointAtDistance(1.0f), {1, 0});
}

TEST_F(GuidewayTest, WalkerStartsAtItsFractionOfTheTrack) {
  Guideway* g = Track({{0, 0}, {4, 0}}, false);
  GuidewayWalker* w = Walker(g, WalkerMoveType::OneShot, 0.0f, 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(w->distTraveled(), 2.0f);
  ExpectNear(w->transform()->position(), {2, 0});
}

TEST_F(GuidewayTest, LoopWalkerWrapsFromEndToStartAndBack) {
  Guideway* g = Track({{0, 0}, {4, 0}}, false);
  // The walkers start at 3.96 and 0.04, each 0.04 short of the end it heads for. At 0.02 per step,
  // eight frames are enough to cross it.
  GuidewayWalker* forward = Walker(g, WalkerMoveType::Loop, 1.0f, 0.99f);
  GuidewayWalker* backward = Walker(g, WalkerMoveType::Loop, 1.0f, 0.01f, WalkerMoveDirection::Backwards);
  Frames(8);
  EXPECT_LT(forward->distTraveled(), 0.1f);   // passed the end, back at the start
  EXPECT_GT(backward->distTraveled(), 3.9f);  // passed the start, at the end
}

TEST_F(GuidewayTest, ReverseWalkerTurnsAtEachEnd) {
  Guideway* g = Track({{0, 0}, {1, 0}}, false);
  // Starting at 0.95, the walker has 0.05 to go, so its first turn falls within the eight frames.
  // The way back is at most 1 unit, so 1.2 s at speed 1 covers the turn at the start too.
  GuidewayWalker* w = Walker(g, WalkerMoveType::Reverse, 1.0f, 0.95f);
  Frames(8);
  EXPECT_EQ(w->currentDirection(), -1);
  EXPECT_LE(w->distTraveled(), 1.0f);
  Seconds(1.2);
  EXPECT_EQ(w->currentDirection(), 1);
  EXPECT_GE(w->distTraveled(), 0.0f);
}

TEST_F(GuidewayTest, OneShotWalkerStaysAtTheEndAndStillReportsMoves) {
  Guideway* g = Track({{0, 0}, {1, 0}}, false);
  GuidewayWalker* w = Walker(g, WalkerMoveType::OneShot, 5.0f);
  int moves = 0;
  w->WalkerMoved.Subscribe(CallbackKey::Slot(this, 1), [&moves] { ++moves; });
  Seconds(1.0);
  EXPECT_FLOAT_EQ(w->distTraveled(), 1.0f);
  ExpectNear(w->transform()->position(), {1, 0});
  // The end is reached after about 0.2 s of the roughly 50 steps, so 45 calls need WalkerMoved to
  // keep firing while the walker stands still.
  EXPECT_GE(moves, 45);
}

TEST_F(GuidewayTest, StartDelayHoldsOnlyTheFirstStart) {
  Guideway* g = Track({{0, 0}, {100, 0}}, false);
  GuidewayWalker* w = Walker(g, WalkerMoveType::OneShot, 1.0f, 0.0f, WalkerMoveDirection::Forward, 2.0f);
  Seconds(1.9);
  EXPECT_FLOAT_EQ(w->distTraveled(), 0.0f);
  Seconds(1.1);
  EXPECT_GT(w->distTraveled(), 0.5f);
  w->StopMove();
  Frames(1);
  const float stopped = w->distTraveled();
  Frames(5);
  EXPECT_FLOAT_EQ(w->distTraveled(), stopped);
  w->MoveForward();
  // Five frames are 0.1 s, far less than the 2 s delay, so progress here means MoveForward took
  // effect without waiting.
  Frames(5);
  EXPECT_GT(w->distTraveled(), stopped);  // no second delay
}

TEST_F(GuidewayTest, SmoothWalkerEasesIntoTheEndWithinItsSpeed) {
  Guideway* g = Track({{0, 0}, {2, 0}}, false);
  GuidewayWalker* w = Walker(g, WalkerMoveType::OneShot, 4.0f);
  w->moveSmoothing = true;
  float last = 0.0f;
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    // Speed 4 allows 0.08 per step. Smoothing may shorten a step, but must neither exceed this nor
    // turn the walker back.
    EXPECT_LE(w->distTraveled() - last, 4.0f * 0.02f + 1e-4f);
    EXPECT_GE(w->distTraveled(), last);
    last = w->distTraveled();
  }
  EXPECT_NEAR(last, 2.0f, 1e-3f);
}

TEST_F(GuidewayTest, WalkerWithoutATrackNeverMoves) {
  GuidewayWalker* w = Walker(nullptr, WalkerMoveType::Loop, 3.0f);
  w->transform()->SetPosition({5, 5});
  Seconds(0.5);
  ExpectNear(w->transform()->position(), {5, 5});
}

}  // namespace
}  // namespace props_test
