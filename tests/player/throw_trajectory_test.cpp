/*
 * Checks the dotted arc shown for a throw against the flight formula and against a real body in
 * the physics world. MakeArc prepares an arc, Show places its dots from origin, direction, force,
 * mass and gravity scale, and the tests then read the dots' positions or ask IsOverlapping. Hide
 * and switching the component off are checked for what they leave behind, and a group for how it
 * passes calls on to its arcs. The last test shoots a grenade with the same inputs and compares
 * its path with the dots.
 */
#include "player/throw_trajectory.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "engine/time/time.h"
#include "player/grenade_behaviour.h"
#include "player/throw_indicator_compount.h"
#include "player_fixture.h"

namespace player_test {
namespace {

using engine::Vec2;

class ThrowTrajectoryTest : public PlayerTest {
 protected:
  ThrowTrajectory* MakeArc() {
    engine::GameObject* o = engine::GameObject::Create("Thrower");
    auto* arc = o->AddComponent<ThrowTrajectory>();
    Frames(1);
    return arc;
  }
  // Signed, with down negative, so the expected heights add it. It is read from the world, so the
  // formulas follow its setting.
  float Gravity() const { return engine::PhysicsWorld::Get().gravity().y; }
};

TEST_F(ThrowTrajectoryTest, TwentyDotsShrinkFromSixtyHundredthsToFortyOne) {
  ThrowTrajectory* arc = MakeArc();
  ASSERT_EQ(arc->points.size(), 20u);
  for (size_t i = 0; i < arc->points.size(); ++i)
    EXPECT_NEAR(arc->points[i]->transform()->localScale().x, 0.60f - 0.01f * static_cast<float>(i), 1e-5f) << i;
  EXPECT_FALSE(arc->trajectoryPointsParentObject->activeSelf()) << "hidden until the first aim";
}

TEST_F(ThrowTrajectoryTest, DotsRunFromOneStepAfterTheThrowToTheEndOfTheFlight) {
  ThrowTrajectory* arc = MakeArc();
  const Vec2 origin{1, 2};
  // The direction is not normalised: {3, 4} has length 5 and multiplies the force of 10.
  arc->Show(origin, {3, 4}, 10.0f, 2.0f, 1.5f);
  EXPECT_TRUE(arc->trajectoryPointsParentObject->activeSelf());
  // |F| = 50, so the launch speed is 50 × step / mass = 0.5 along (0.6, 0.8).
  const float v = 50.0f * engine::Time::fixedDeltaTime() / 2.0f;
  for (float t : {0.05f, 1.0f}) {
    // Dot i belongs to the time 0.05 × (i + 1). Adding a half rounds to the nearest dot, so a
    // small float error cannot drop one: 0.05 gives 1.5, hence index 0, and 1.0 gives 20.5, hence
    // index 19.
    size_t i = static_cast<size_t>(t / 0.05f + 0.5f) - 1;
    Vec2 expected{origin.x + 0.6f * v * t, origin.y + 0.8f * v * t + 0.5f * Gravity() * 1.5f * t * t};
    Vec2 dot = arc->points[i]->transform()->position();
    EXPECT_NEAR(dot.x, expected.x, 1e-4f) << "t = " << t;
    EXPECT_NEAR(dot.y, expected.y, 1e-4f) << "t = " << t;
  }
}

struct ThrowCase {
  const char* name;
  Vec2 direction;
};

class ThrowShapeTest : public ThrowTrajectoryTest, public ::testing::WithParamInterface<ThrowCase> {};

// A zero direction has no unit vector, so a plain division by its length would give positions that
// fail these comparisons. The dots must simply fall from the throw point.
TEST_P(ThrowShapeTest, AVerticalOrEmptyThrowKeepsEveryDotAboveOrBelowTheThrowPoint) {
  ThrowTrajectory* arc = MakeArc();
  const Vec2 origin{-2, 0};
  arc->Show(origin, GetParam().direction, 300.0f, 1.0f, 1.0f);
  float t = 0.0f;
  for (const auto& dot : arc->points) {
    t += 0.05f;
    Vec2 p = dot->transform()->position();
    EXPECT_NEAR(p.x, origin.x, 1e-4f);
    // The height is checked only for the empty throw, where gravity alone decides it.
    if (GetParam().direction.SqrLength() == 0.0f) {
      EXPECT_NEAR(p.y, origin.y + 0.5f * Gravity() * t * t, 1e-4f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Both, ThrowShapeTest,
                         ::testing::Values(ThrowCase{"StraightUp", {0, 5}}, ThrowCase{"Zero", {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThrowTrajectoryTest, ADotWithinOneAndThreeQuartersUnitsOverlaps) {
  ThrowTrajectory* arc = MakeArc();
  arc->Show({0, 0}, {0, 0}, 0.0f, 1.0f, 0.0f);  // every dot on the throw point
  // With no force and no gravity the arc shrinks to one point, so the limit can be measured from
  // the origin. 1.75 itself still overlaps, and it has an exact float value.
  EXPECT_TRUE(arc->IsOverlapping({1.75f, 0}));
  EXPECT_FALSE(arc->IsOverlapping({1.76f, 0}));
}

TEST_F(ThrowTrajectoryTest, ASwitchedOffArcDrawsNothingButStillAnswersFromItsLastDots) {
  ThrowTrajectory* arc = MakeArc();
  arc->Show({0, 0}, {0, 0}, 0.0f, 1.0f, 0.0f);
  arc->Hide();
  arc->SetEnabled(false);
  // This call must not move the dots. They stay at the origin, so {1, 0} is still within reach and
  // {10, 10} is not.
  arc->Show({10, 10}, {0, 0}, 0.0f, 1.0f, 0.0f);
  EXPECT_FALSE(arc->trajectoryPointsParentObject->activeSelf());
  EXPECT_TRUE(arc->IsOverlapping({1, 0}));
  EXPECT_FALSE(arc->IsOverlapping({10, 10}));
}

TEST_F(ThrowTrajectoryTest, AGroupOverlapsWhenAnyOfItsArcsDoes) {
  ThrowTrajectory* near = MakeArc();
  ThrowTrajectory* far = MakeArc();
  ThrowIndicatorCompount group({near, far});
  group.Show({0, 0}, {0, 0}, 0.0f, 1.0f, 0.0f);
  // Moves only the second arc away. The point asked about next is out of the first arc's reach, so
  // the group has to look past its first member.
  far->Show({20, 0}, {0, 0}, 0.0f, 1.0f, 0.0f);
  EXPECT_TRUE(group.IsOverlapping({20.5f, 0}));
  group.Hide();
  EXPECT_FALSE(near->trajectoryPointsParentObject->activeSelf());
  EXPECT_FALSE(far->trajectoryPointsParentObject->activeSelf());
}

TEST_F(ThrowTrajectoryTest, TheGrenadeFliesThroughTheDotsUntilItHitsSomething) {
  ThrowTrajectory* arc = MakeArc();
  engine::GameObject* g = engine::GameObject::Create("Grenade");
  g->SetActive(false);
  g->transform()->SetPosition({-6, -4});
  auto* body = g->AddComponent<engine::Rigidbody2D>();
  body->SetMass(0.8f);
  body->SetGravityScale(1.5f);
  g->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
  auto* grenade = g->AddComponent<GrenadeBehaviour>();
  g->SetActive(true);

  const Vec2 aim{3, 4};
  const float force = 150.0f;
  arc->Show({-6, -4}, aim, force, body->mass(), body->gravityScale());
  // The impulse is {3, 4} × 150 × 0.02 = {9, 12}, of length 15. Over the mass of 0.8 that is 18.75
  // units a second, the launch speed Show works out from the same force and mass.
  grenade->Shoot(aim * force * engine::Time::fixedDeltaTime());
  std::vector<Vec2> flight;
  for (int step = 1; step <= 50; ++step) {
    Frames(1);
    if (step % 5 == 0) flight.push_back(body->position());
  }
  // Dots every 0.05 s, steps of 0.02 s: dot 2k + 1 is where the body is after 5(k + 1) steps.
  // The physics integrates step by step, so the two part by at most half g × step × t.
  for (size_t k = 0; k < flight.size(); ++k) {
    const float t = 0.1f * static_cast<float>(k + 1);
    Vec2 dot = arc->points[2 * k + 1]->transform()->position();
    EXPECT_NEAR(flight[k].x, dot.x, 1e-3f) << "t = " << t;
    // The allowance grows with time: at 1 s it is about 0.147 plus the fixed 0.001. Nothing
    // accelerates the body sideways, so x gets only the small fixed one.
    EXPECT_NEAR(flight[k].y, dot.y, 0.5f * 9.81f * 1.5f * 0.02f * t + 1e-3f) << "t = " << t;
  }
}

}  // namespace
}  // namespace player_test
