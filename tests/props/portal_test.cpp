/*
 * Checks the velocity rule for teleported bodies on its own, then whole portals in a scene. The
 * scene tests link two trigger areas with Pair and send a ball at the first one. A portal only
 * announces the jump through the ball's TeleportationReceiver, and Traveller carries it out by
 * setting the body's position and velocity and counting the jump. Most scene tests first wait 0.2
 * s, because portals refuse entries for a short delay at level start.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.h"
#include "player/flight_direction.h"
#include "props/portal_behaviour.h"
#include "props/portal_visuals.h"
#include "props/teleportation_receiver.h"
#include "props_fixture.h"

namespace props_test {
namespace {

struct VelocityCase {
  Vec2 velocity;
  Vec2 exitFacing;
  Vec2 expected;
};

class TeleportedVelocityTest : public ::testing::TestWithParam<VelocityCase> {};

// The horizontal speed keeps its size and takes the sign of the exit's x, where zero counts as
// positive: {-3, 0} through an exit facing {0, 1} leaves as {3, 0}. The vertical part passes
// through unchanged, even for a vertical exit.
TEST_P(TeleportedVelocityTest, HorizontalSenseFollowsTheExitAndVerticalIsKept) {
  const Vec2 v = TeleportedVelocity(GetParam().velocity, GetParam().exitFacing);
  EXPECT_FLOAT_EQ(v.x, GetParam().expected.x);
  EXPECT_FLOAT_EQ(v.y, GetParam().expected.y);
}

INSTANTIATE_TEST_SUITE_P(Facings, TeleportedVelocityTest,
                         ::testing::Values(VelocityCase{{5, 1}, {-1, 0}, {-5, 1}},   // right into a left-facing exit
                                           VelocityCase{{5, 1}, {1, 0}, {5, 1}},     // right into a right-facing exit
                                           VelocityCase{{-5, 2}, {1, 0}, {5, 2}},    // left into a right-facing exit
                                           VelocityCase{{0, -7}, {-1, 0}, {0, -7}},  // a straight fall stays straight
                                           VelocityCase{
                                               {3, 0}, {0, 1}, {3, 0}},  // an upward exit counts as facing right
                                           VelocityCase{{-3, 0}, {0, 1}, {3, 0}}));

// Stands in for a kunai: moves itself the way every traveller does.
struct Traveller : Component {
  int jumps = 0;
  // Needs a TeleportationReceiver on the same object by the time Awake runs. Ball ensures this by
  // adding both components while the object is inactive.
  void Awake() override {
    gameObject()->GetComponent<TeleportationReceiver>()->onTeleportation.Subscribe(
        CallbackKey::Slot(this, 1), [this](Vec2 position, Vec2 direction) {
          auto* body = gameObject()->GetComponent<Rigidbody2D>();
          body->SetPosition(position);
          body->SetVelocity(TeleportedVelocity(body->velocity(), direction));
          ++jumps;
        });
  }
};

class PortalTest : public PropsTest {
 protected:
  PortalBehaviour* Portal(const char* name, Vec2 at, float rotation) {
    GameObject* o = CreateInactive(name, at);
    o->transform()->SetRotation(rotation);
    o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    auto* area = o->AddComponent<BoxCollider2D>();
    area->SetSize({1, 2});
    area->SetIsTrigger(true);
    auto* visuals = o->AddComponent<PortalVisuals>();
    visuals->teleportParticles.path = "Particles/Sparks";
    auto* portal = o->AddComponent<PortalBehaviour>();
    o->SetActive(true);
    return portal;
  }
  // Links both ways, so that either portal can be the entrance. The portals are already active
  // here, so call this before the first step.
  void Pair(PortalBehaviour* a, PortalBehaviour* b) {
    a->otherPortal = b;
    b->otherPortal = a;
  }
  Rigidbody2D* Ball(Vec2 at, Vec2 velocity, bool receiver = true) {
    GameObject* o = CreateInactive("Ball", at);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    o->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    if (receiver) {
      o->AddComponent<TeleportationReceiver>();
      o->AddComponent<Traveller>();
    }
    o->SetActive(true);
    body->SetVelocity(velocity);
    return body;
  }
  size_t ObjectCount() { return engine_.activeScene().objects().size(); }
};

TEST_F(PortalTest, CarriesAReceiverAcrossAndNeverStraightBack) {
  PortalBehaviour* a = Portal("A", {0, 0}, 0);
  PortalBehaviour* b = Portal("B", {10, 0}, 180);  // faces left
  Pair(a, b);
  Seconds(0.2);  // portals rest for their delay at level start
  const size_t before = ObjectCount();
  // The trigger's left edge is at -0.5, so a ball of radius 0.2 touches it at x = -0.7, after 0.8
  // units or 0.16 s. In the remaining 0.19 s it flies about 0.95 back from x = 10, ending near 9,
  // inside the bounds below.
  Rigidbody2D* ball = Ball({-1.5f, 0}, {5, 0});
  Seconds(0.35);
  EXPECT_GE(ObjectCount(), before + 3);  // the ball and a flash at each end
  auto* traveller = ball->gameObject()->GetComponent<Traveller>();
  EXPECT_EQ(traveller->jumps, 1);
  EXPECT_LT(ball->velocity().x, 0.0f);   // leaves the left-facing partner flying left
  EXPECT_LT(ball->position().x, 10.0f);  // and was not bounced back to A
  EXPECT_GT(ball->position().x, 8.0f);
}

TEST_F(PortalTest, IgnoresEntriesWhileResting) {
  PortalBehaviour* a = Portal("A", {0, 0}, 0);
  PortalBehaviour* b = Portal("B", {10, 0}, 0);
  Pair(a, b);
  Seconds(0.2);
  EXPECT_TRUE(a->CanTeleport());
  // Each ball has 0.3 units to go before it touches the trigger, 0.015 s for the first and about
  // 0.017 s for the second, so both arrive within the rest period. At y = 0.5 and -0.5 they both
  // fit the area, 2 high, without touching each other.
  Rigidbody2D* first = Ball({-1.0f, 0.5f}, {20, 0});
  Rigidbody2D* second = Ball({-1.0f, -0.5f}, {18, 0});
  Seconds(0.06);
  const int jumps =
      first->gameObject()->GetComponent<Traveller>()->jumps + second->gameObject()->GetComponent<Traveller>()->jumps;
  EXPECT_EQ(jumps, 1);  // two entries within 0.1 s: only the first goes
  // The ball entered at A, yet B is resting too. That keeps an arriving ball, which lands inside
  // B's trigger, from being sent straight back.
  EXPECT_FALSE(b->CanTeleport());
  Seconds(0.1);
  EXPECT_TRUE(b->CanTeleport());
}

TEST_F(PortalTest, FirstEntriesOfTheLevelWaitForTheDelay) {
  PortalBehaviour* a = Portal("A", {0, 0}, 0);
  PortalBehaviour* b = Portal("B", {10, 0}, 0);
  Pair(a, b);
  // Placed inside A's trigger from the start and at rest, so only the delay can hold it back. The
  // 0.05 s wait ends before that delay does.
  Rigidbody2D* ball = Ball({0, 0}, {0, 0});
  Seconds(0.05);
  EXPECT_EQ(ball->gameObject()->GetComponent<Traveller>()->jumps, 0);
}

TEST_F(PortalTest, BodyWithoutAReceiverPassesWithoutFlash) {
  PortalBehaviour* a = Portal("A", {0, 0}, 0);
  PortalBehaviour* b = Portal("B", {10, 0}, 0);
  Pair(a, b);
  Seconds(0.2);
  const size_t before = ObjectCount();
  Rigidbody2D* ball = Ball({-1.5f, 0}, {5, 0}, false);
  Seconds(0.5);
  // At speed 5 the ball gets from -1.5 to about 1.0 in half a second. That is past the trigger's
  // right edge at 0.5 and far from B at 10, so it went through without a jump.
  EXPECT_GT(ball->position().x, 0.5f);
  EXPECT_LT(ball->position().x, 5.0f);
  EXPECT_EQ(ObjectCount(), before + 1);  // only the ball: no flash spawned
  EXPECT_TRUE(a->CanTeleport());
}

}  // namespace
}  // namespace props_test
