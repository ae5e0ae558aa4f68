/*
 * Steps small scenes and checks that rigid bodies, transforms and colliders stay in agreement
 * after game code changes one of them. The tests place objects with the fixture's helpers, make a
 * change, run frames, then compare positions, velocities, overlap queries or logged messages. One
 * frame is a fixed step of 0.02 s, so Frames(50) is one second. A change made through a transform
 * is checked only after at least one frame, whereas attaching or disabling a collider is checked
 * at once.
 */
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, BodyFallsUnderGravity) {
  Rigidbody2D* ball = Ball({0, 10});
  Frames(50);
  // Free fall for one second: v = g t, y = y0 - g t^2 / 2 (semi-implicit Euler is close).
  EXPECT_NEAR(ball->velocity().y, -9.81f, 0.05f);
  // Stepping adds gravity to the velocity before moving, so 50 steps drop 9.81 * 0.0004 * (1 + 2 +
  // ... + 50) = 5.00 rather than 4.905. The 0.15 tolerance covers that gap.
  EXPECT_NEAR(ball->transform()->position().y, 10.0f - 0.5f * 9.81f, 0.15f);
  EXPECT_FLOAT_EQ(ball->transform()->position().y, ball->position().y);
}

TEST_F(PhysicsTest, ASleepingBodyMovedIntoTheAirFalls) {
  Ground({0, 0}, {20, 1});
  Rigidbody2D* ball = Ball({0, 1.0f});
  Seconds(2.0);
  ASSERT_TRUE(ball->IsSleeping());
  // Box2D does not integrate a sleeping body, so the move has to wake it or the ball would hang at
  // height 5. Ten steps of fall cover about 0.22, which puts it near 4.78, under the 4.9 bound.
  ball->transform()->SetPosition({0, 5});
  Frames(10);
  EXPECT_LT(ball->position().y, 4.9f);
  Seconds(2.0);
  ASSERT_TRUE(ball->IsSleeping());
  // The same check through the body's own setter, which must wake it too. The ball has to be
  // asleep again first, or this would prove nothing.
  ball->SetPosition({2, 5});
  Frames(10);
  EXPECT_LT(ball->position().y, 4.9f);
}

TEST_F(PhysicsTest, GravityScaleAndKinematicBodies) {
  Rigidbody2D* floating = Ball({0, 10}, 0.5f, "Floating");
  floating->SetGravityScale(0.0f);
  Rigidbody2D* kinematic = Ball({3, 10}, 0.5f, "Kinematic");
  kinematic->SetBodyType(RigidbodyType2D::Kinematic);
  // Gravity does not act on a kinematic body but its velocity does: one unit per second for one
  // second takes x from 3 to 4.
  kinematic->SetVelocity({1, 0});
  Frames(50);
  EXPECT_NEAR(floating->position().y, 10.0f, 1e-4f);
  EXPECT_NEAR(kinematic->position().x, 4.0f, 1e-3f);
  EXPECT_NEAR(kinematic->position().y, 10.0f, 1e-4f);
  // Switching to dynamic at run time makes it fall.
  kinematic->SetBodyType(RigidbodyType2D::Dynamic);
  // 25 steps fall about 1.28, from 10 to roughly 8.72.
  Seconds(0.5);
  EXPECT_LT(kinematic->position().y, 9.0f);
}

TEST_F(PhysicsTest, MassIsKeptWhenShapesChange) {
  Rigidbody2D* box = Box({0, 5}, {2, 2});
  box->SetMass(20.0f);
  EXPECT_FLOAT_EQ(box->mass(), 20.0f);
  // An impulse changes velocity by impulse / mass, so 20 / 20 gives exactly 1 and the velocity
  // reveals the mass the solver really uses.
  box->AddForce({20, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(box->velocity().x, 1.0f, 1e-5f);
  // A bigger shape would mean more mass by density; the authored mass stays.
  box->gameObject()->GetComponent<BoxCollider2D>()->SetSize({4, 4});
  // Cleared so that the second impulse is measured alone. Going from 2x2 to 4x4 quadruples the
  // area; if mass followed it to 80, the same impulse would give only 0.25.
  box->SetVelocity({});
  box->AddForce({20, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(box->velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, MovedTransformTeleportsItsBody) {
  Rigidbody2D* ball = Ball({0, 10});
  // Five steps build up about 0.98 of downward speed. If the move reset it, one more step would
  // give only 0.2 and the -0.5 bound below would fail.
  Frames(5);
  ball->transform()->SetPosition({7, 3});
  Frames(1);
  EXPECT_NEAR(ball->position().x, 7.0f, 1e-4f);
  EXPECT_NEAR(ball->position().y, 3.0f, 0.05f);  // one step of fall from the new place
  EXPECT_LT(ball->velocity().y, -0.5f);          // the velocity is kept

  // A static collider moved by game code moves too.
  GameObject* wall = Ground({0, 0}, {1, 1}, "Wall");
  Frames(1);
  wall->transform()->SetPosition({30, 30});
  Frames(1);
  EXPECT_TRUE(wall->GetComponent<Collider2D>()->OverlapPoint({30, 30}));
  EXPECT_FALSE(wall->GetComponent<Collider2D>()->OverlapPoint({0, 0}));
}

TEST_F(PhysicsTest, ChildBodiesFollowTheirOwnPhysicsAndKinematicOnesRideAlong) {
  Rigidbody2D* parent = Ball({0, 10}, 0.5f, "Parent");
  GameObject* child = Create("Child", parent->transform());
  child->transform()->SetLocalPosition({3, 0});
  auto* childBody = child->AddComponent<Rigidbody2D>();
  childBody->SetBodyType(RigidbodyType2D::Kinematic);
  child->AddComponent<CircleCollider2D>();
  Seconds(0.5);
  // The kinematic child keeps its place relative to the falling parent.
  EXPECT_NEAR(childBody->position().y, parent->position().y, 1e-3f);
  EXPECT_NEAR(childBody->position().x, 3.0f, 1e-3f);
  // A dynamic child falls by itself; it is not dragged twice by its parent's motion.
  childBody->SetBodyType(RigidbodyType2D::Dynamic);
  // The parent is stopped so that whatever the child does from here on is its own motion.
  parent->SetGravityScale(0.0f);
  parent->SetVelocity({});
  float before = childBody->position().y;
  Seconds(0.5);
  EXPECT_NEAR(childBody->position().y, before - 0.5f * 9.81f * 0.25f, 0.2f);
}

TEST_F(PhysicsTest, ChildColliderJoinsParentBodyAtItsRelativePose) {
  Rigidbody2D* body = Box({0, 0}, {1, 1});
  // Without gravity the body stays at the origin, so the points tested below can be fixed numbers.
  body->SetGravityScale(0);
  GameObject* arm = Create("Arm", body->transform());
  arm->transform()->SetLocalPosition({2, 0});
  auto* armShape = arm->AddComponent<CircleCollider2D>();
  // The link to the parent's body is made as the collider is added, before any step runs.
  EXPECT_EQ(armShape->attachedRigidbody(), body);
  Frames(1);
  EXPECT_TRUE(armShape->OverlapPoint({2, 0}));
  // A quarter turn counter-clockwise carries the arm's offset from (2, 0) to (0, 2).
  body->SetRotation(90);
  Frames(1);
  EXPECT_TRUE(armShape->OverlapPoint({0, 2}));
  // Removing the body leaves the child shape on a static body of its own, where it stands.
  Destroy(body);
  Frames(1);
  EXPECT_EQ(armShape->attachedRigidbody(), nullptr);
  EXPECT_FALSE(armShape->fixtures().empty());
  EXPECT_TRUE(armShape->OverlapPoint(arm->transform()->position()));
}

TEST_F(PhysicsTest, ColliderAddedBeforeItsBodyMovesOntoIt) {
  GameObject* o = Create("Late");
  o->transform()->SetPosition({0, 5});
  auto* shape = o->AddComponent<CircleCollider2D>();
  EXPECT_EQ(shape->attachedRigidbody(), nullptr);
  Frames(2);
  EXPECT_TRUE(shape->OverlapPoint({0, 5}));  // a static shape so far
  auto* rb = o->AddComponent<Rigidbody2D>();
  EXPECT_EQ(shape->attachedRigidbody(), rb);
  // Half a second of fall takes the body from 5 to about 3.72, far enough for the circle to leave
  // its starting point.
  Frames(25);
  EXPECT_LT(rb->position().y, 4.0f);
  EXPECT_TRUE(shape->OverlapPoint(rb->position()));
  EXPECT_FALSE(shape->OverlapPoint({0, 5}));
  EXPECT_EQ(world().world()->GetBodyCount(), 2);  // the anchor body and this one: the static one is gone
}

TEST_F(PhysicsTest, NegativeScaleMirrorsShapesAndDisabledColliderHasNone) {
  Ground({0, -5}, {40, 1});
  GameObject* o = Create("Mirrored");
  o->transform()->SetPosition({0, 0});
  // The scale maps the triangle to (0, 0), (-2, 0), (-2, 1), which also reverses its winding. At x
  // = -1.5 it reaches up to 0.75, so (-1.5, 0.25) lies inside and the mirrored point does not.
  o->transform()->SetLocalScale({-2, 1});
  auto* poly = o->AddComponent<PolygonCollider2D>();
  poly->SetPoints({{0, 0}, {1, 0}, {1, 1}});
  Frames(1);
  EXPECT_EQ(poly->fixtures().size(), 1u);
  EXPECT_TRUE(poly->OverlapPoint({-1.5f, 0.25f}));
  EXPECT_FALSE(poly->OverlapPoint({1.5f, 0.25f}));
  poly->SetEnabled(false);
  // No frame runs between the switch and these checks: fixtures go and come back inside SetEnabled
  // itself.
  EXPECT_TRUE(poly->fixtures().empty());
  EXPECT_FALSE(poly->OverlapPoint({-1.5f, 0.25f}));
  poly->SetEnabled(true);
  EXPECT_TRUE(poly->OverlapPoint({-1.5f, 0.25f}));
}

TEST_F(PhysicsTest, DisabledOrUnsimulatedBodyTakesNoPart) {
  Rigidbody2D* ball = Ball({0, 10});
  ball->SetSimulated(false);
  Seconds(0.5);
  EXPECT_NEAR(ball->position().y, 10.0f, 1e-5f);
  // Simulation is turned back on first, so the next half second tests the enabled flag alone.
  ball->SetSimulated(true);
  ball->SetEnabled(false);
  Seconds(0.5);
  EXPECT_NEAR(ball->position().y, 10.0f, 1e-5f);
  ball->SetEnabled(true);
  Seconds(0.5);
  EXPECT_LT(ball->position().y, 9.0f);
}

TEST_F(PhysicsTest, KinematicMovePositionPushesAndArrives) {
  Rigidbody2D* pusher = Box({0, 0}, {1, 1}, "Pusher");
  pusher->SetBodyType(RigidbodyType2D::Kinematic);
  // The crate's left side starts at 0.7, a gap of 0.2 from the pusher's right side at 0.5.
  Rigidbody2D* crate = Box({1.2f, 0}, {1, 1}, "Crate");
  crate->SetGravityScale(0);
  for (int i = 0; i < 25; ++i) {
    // Targets run from 0.04 to 1.0, one per step. At the end the pusher's right side is at 1.5, so
    // the crate's centre must be near 2.0; the 1.9 bound allows for slight overlap.
    pusher->MovePosition({0.04f * static_cast<float>(i + 1), 0});
    Frames(1);
  }
  EXPECT_NEAR(pusher->position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(pusher->velocity().x, 0.0f, 1e-5f);  // the move leaves no velocity behind
  EXPECT_GT(crate->position().x, 1.9f);
}

TEST_F(PhysicsTest, FreezeRotationAndAngularVelocityInDegrees) {
  Rigidbody2D* box = Box({0, 0}, {1, 1});
  box->SetGravityScale(0);
  // Drag would slow the spin, and 90 degrees per second for one second would then fall short of
  // 90.
  box->SetAngularDrag(0);
  box->SetAngularVelocity(90);
  Frames(50);
  EXPECT_NEAR(box->rotation(), 90.0f, 0.5f);
  EXPECT_NEAR(box->transform()->rotation(), 90.0f, 0.5f);
  // The box is still turning at this point, so freezing has to stop the existing spin as well as
  // ignore the torque. Left spinning, it would reach 135.
  box->SetFreezeRotation(true);
  box->AddTorque(100, ForceMode2D::Impulse);
  Seconds(0.5);
  EXPECT_NEAR(box->rotation(), 90.0f, 0.5f);
}

TEST_F(PhysicsTest, ValuesThatAreNotNumbersAreRefused) {
  // Created before the bad calls so that it catches the errors they log.
  LogCapture logs;
  Rigidbody2D* ball = Ball({0, 5});
  const float nan = std::nanf("");
  // Four routes for a bad value: velocity, impulse, body position and transform position. One NaN
  // that got through would spread to every later position and velocity of the body.
  ball->SetVelocity({nan, 0});
  ball->AddForce({0, nan}, ForceMode2D::Impulse);
  ball->SetPosition({nan, nan});
  ball->transform()->SetPosition({nan, 1});
  Frames(5);
  EXPECT_TRUE(std::isfinite(ball->position().x));
  EXPECT_TRUE(std::isfinite(ball->velocity().y));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Rigidbody2D on 'Ball': velocity is not a number"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "'Ball' was moved to a position that is not a number"));
}

TEST_F(PhysicsTest, RescalingABodysObjectRebuildsItsShapes) {
  Rigidbody2D* box = Box({0, 0}, {1, 1});
  box->SetGravityScale(0);
  auto* shape = box->gameObject()->GetComponent<BoxCollider2D>();
  Frames(1);
  EXPECT_FALSE(shape->OverlapPoint({1.5f, 0}));
  // The half width grows from 0.5 to 2, so x = 1.5 is now inside. The mass stays at 1 although the
  // area is four times larger.
  box->transform()->SetLocalScale({4, 1});
  Frames(1);
  EXPECT_TRUE(shape->OverlapPoint({1.5f, 0}));
  EXPECT_NEAR(box->mass(), 1.0f, 1e-6f);
}

TEST_F(PhysicsTest, DegenerateShapesAreReportedNotCrashed) {
  LogCapture logs;
  GameObject* o = Create("Flat");
  // A box of zero width, three points on one line and a negative radius. Box2D asserts on a
  // polygon without area, so such shapes must be caught before they reach it.
  o->AddComponent<BoxCollider2D>()->SetSize({0, 1});
  o->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {2, 0}});
  o->AddComponent<CircleCollider2D>()->SetRadius(-1);
  Frames(2);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "BoxCollider2D on 'Flat' has no area"));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "PolygonCollider2D on 'Flat' has no area"));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "CircleCollider2D on 'Flat' has no area"));
}

}  // namespace
}  // namespace physics_test
