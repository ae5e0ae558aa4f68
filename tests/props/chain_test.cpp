/*
 * Exercises hinged props on a simulated physics world: hanging chains, a delayed motor, angle
 * limits and a joint sprite. Chain tests build their links under an inactive root, add or set what
 * they need, then activate the root and let frames or seconds pass before reading the result. The
 * other tests build one body by hand in the same order, except the pure clamp check, which needs
 * no scene at all. Positions are chosen so that the bodies meet the joint anchors, leaving no jerk
 * at the start to disturb the readings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/joints.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "props/hinge_joint_motor_force_limits.h"
#include "props/hinge_joint_sprite_update.h"
#include "props/pinned_physical_object.h"
#include "props/rope.h"
#include "props/rope_line_renderer.h"
#include "props_fixture.h"

namespace props_test {
namespace {

class ChainTest : public PropsTest {
 protected:
  // A chain of `count` links hanging down from `top`, each pinned to the one above; the first
  // is pinned to `hangFrom` (or to the world without it), the last to `lastTo` when given.
  // The root stays inactive until the caller activates it.
  GameObject* Chain(Vec2 top, int count, Rigidbody2D* hangFrom, Rigidbody2D* lastTo = nullptr) {
    GameObject* root = CreateInactive("Chain");
    root->AddComponent<Rope>();
    Rigidbody2D* above = hangFrom;
    for (int i = 0; i < count; ++i) {
      GameObject* link = Create("Link", root->transform());
      // Links are 0.5 tall and stacked by their centres, so from a top of y 5 they sit at 4.75,
      // 4.25, 3.75 and so on. The anchor at +0.25 is thus the upper end of each link and falls on
      // the lower end of the one above. Changing the box height means changing this spacing and
      // both anchors too.
      link->transform()->SetPosition(top - Vec2{0, 0.5f * static_cast<float>(i) + 0.25f});
      auto* body = link->AddComponent<Rigidbody2D>();
      link->AddComponent<BoxCollider2D>()->SetSize({0.15f, 0.5f});
      link->AddComponent<SpriteRenderer>();
      auto* hinge = link->AddComponent<HingeJoint2D>();
      hinge->SetAnchor({0, 0.25f});
      hinge->SetConnectedBody(above);
      // Middle links get an inactive LastPin as well, which lets a test check that it is not
      // switched on by mistake. A chain of one link would have a FirstPin and no LastPin.
      GameObject* pin = Create(i == 0 ? "FirstPin" : "LastPin", link->transform());
      pin->SetActive(false);
      // The last link then carries two hinges, one at each end, so a chain pinned at both ends has
      // one joint more than it has links.
      if (i == count - 1 && lastTo) {
        auto* end = link->AddComponent<HingeJoint2D>();
        end->SetAnchor({0, -0.25f});
        end->SetConnectedBody(lastTo);
      }
      above = body;
    }
    // Handed back inactive so that the caller can still set fields or add components before the
    // rope starts up.
    return root;
  }
  // The 0.4 box puts the faces 0.2 from the centre. A crate at y 5.2 therefore touches the top of
  // a chain that starts at 5, and a floor at 2.8 touches the lower end of four links, at 3.0.
  Rigidbody2D* Anchor(Vec2 at, RigidbodyType2D type = RigidbodyType2D::Static, const char* name = "Anchor") {
    GameObject* o = Create(name);
    o->transform()->SetPosition(at);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetBodyType(type);
    o->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
    return body;
  }
};

TEST_F(ChainTest, ChainPinnedOnlyToTheWorldAndItselfNeverFades) {
  GameObject* chain = Chain({0, 5}, 4, nullptr);
  chain->SetActive(true);
  Seconds(2.0);
  auto* rope = chain->GetComponent<Rope>();
  // Neither the world nor a neighbouring link counts as an anchor, so a count of zero from the
  // outset must not be taken for a lost anchor and start the fade.
  EXPECT_EQ(rope->anchorCount(), 0);
  EXPECT_FALSE(rope->fadingOutRope());
  EXPECT_EQ(chain->transform()->childCount(), 4);
}

TEST_F(ChainTest, RemovingTheBodyItHangsFromFadesTheWholeChainEvenWithTheOtherEndPinned) {
  Rigidbody2D* crate = Anchor({0, 5.2f}, RigidbodyType2D::Kinematic, "Crate");
  Rigidbody2D* floor = Anchor({0, 2.8f});
  GameObject* chain = Chain({0, 5}, 4, crate, floor);
  chain->SetActive(true);
  auto* rope = chain->GetComponent<Rope>();
  // One for the crate and one for the floor.
  EXPECT_EQ(rope->anchorCount(), 2);
  Seconds(0.5);
  ASSERT_EQ(chain->transform()->childCount(), 4);

  Destroy(crate->gameObject());
  Frames(4);
  EXPECT_TRUE(rope->fadingOutRope());
  // The floor still exists here, yet the count goes straight from 2 to 0: losing one anchor gives
  // up the whole rope.
  EXPECT_EQ(rope->anchorCount(), 0);
  const float alpha = chain->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->color.a;
  // Strictly between the bounds, so the fade has to be under way after four frames but not
  // finished. The 0.2 seconds that follow must be enough to complete it and remove the links.
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  Seconds(0.2);
  EXPECT_EQ(chain->transform()->childCount(), 0);
  EXPECT_FALSE(chain->IsBeingDestroyed()) << "the root stays";
}

TEST_F(ChainTest, HangFlagsShowTheEndPins) {
  struct Case {
    bool first, last;
  };
  for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    GameObject* chain = Chain({0, 5}, 3, nullptr);
    auto* rope = chain->GetComponent<Rope>();
    // Set while the root is inactive, so the flags are in place when the rope wakes and shows its
    // pins.
    rope->HangFirstSegment = c.first;
    rope->HangLastSegment = c.last;
    chain->SetActive(true);
    Transform* links = chain->transform();
    EXPECT_EQ(links->GetChild(0)->Find("FirstPin")->gameObject()->activeSelf(), c.first);
    EXPECT_EQ(links->GetChild(2)->Find("LastPin")->gameObject()->activeSelf(), c.last);
    EXPECT_FALSE(links->GetChild(1)->Find("LastPin")->gameObject()->activeSelf());
  }
}

TEST_F(ChainTest, LineRunsThroughEveryJointOnceForEachJoint) {
  Rigidbody2D* floor = Anchor({0, 3.3f});
  GameObject* chain = Chain({0, 5}, 3, nullptr, floor);
  auto* line = chain->AddComponent<LineRenderer>();
  auto* drawer = chain->AddComponent<RopeLineRenderer>();
  chain->SetActive(true);
  Frames(5);
  // Three links, the last with two joints.
  ASSERT_EQ(drawer->points.size(), 4u);
  ASSERT_EQ(line->positionCount(), 4);
  // Both entries come from the last link, which has two joints, so the line ends with a doubled
  // point rather than running on to the floor.
  EXPECT_EQ(drawer->points[2], drawer->points[3]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(line->positions[static_cast<size_t>(i)], drawer->points[i]->position()) << i;
}

TEST_F(ChainTest, MotorWaitsForItsStartDelayThenTurns) {
  GameObject* wheel = CreateInactive("Wheel", {0, 0});
  // Without gravity the motor is the one thing that can turn the wheel, so the angle tells whether
  // it ran.
  wheel->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  wheel->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  auto* hinge = wheel->AddComponent<HingeJoint2D>();
  hinge->SetUseMotor(true);
  hinge->SetMotor({90.0f, 10000.0f});
  auto* pinned = wheel->AddComponent<PinnedPhysicalObject>();
  pinned->startDelay = 1.0f;
  wheel->SetActive(true);
  Seconds(0.95);
  // The motor was switched on during setup, so a false value here means the component turned it
  // off for the delay.
  EXPECT_FALSE(hinge->useMotor());
  EXPECT_NEAR(wheel->transform()->rotation(), 0.0f, 0.01f);
  Seconds(1.0);
  EXPECT_TRUE(hinge->useMotor());
  // About 0.95 of the 1.95 seconds remain after the delay, which at 90 degrees a second gives some
  // 85 degrees; 45 leaves room for spin-up.
  EXPECT_GT(wheel->transform()->rotation(), 45.0f);

  pinned->SetMotorSpeed(-30.0f);
  EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, -30.0f);
  // A new speed must keep the torque, although both travel in the same motor struct.
  EXPECT_FLOAT_EQ(hinge->motor().maxMotorTorque, 10000.0f);
}

TEST_F(ChainTest, AngleLimitsClampTheWorldAngleReadFrom0To360) {
  // Never attached to an object: clamping depends on the two limits and the angle alone.
  HingeJointMotorForceLimits limits;
  limits.lowerLimit = 10;
  limits.upperLimit = 80;
  struct Case {
    float angle, expected;
  };
  // 350 is -10 on the dial, but above the upper bound once read from 0 to 360.
  for (Case c : {Case{90, 80}, Case{350, 80}, Case{-10, 80}, Case{45, 45}, Case{5, 10}, Case{80, 80}, Case{10, 10}})
    EXPECT_FLOAT_EQ(limits.Clamped(c.angle), c.expected) << c.angle;
}

TEST_F(ChainTest, AngleLimitsActInTheNextPhysicsStep) {
  GameObject* flap = CreateInactive("Flap");
  auto* body = flap->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  flap->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
  auto* limits = flap->AddComponent<HingeJointMotorForceLimits>();
  limits->lowerLimit = 10;
  limits->upperLimit = 80;
  // Turned 10 degrees past the upper limit before activation. With no gravity and no joint, a
  // reading of 80 after one frame can come only from the limiter.
  flap->transform()->SetRotation(90);
  flap->SetActive(true);
  Frames(1);
  EXPECT_NEAR(body->rotation(), 80.0f, 0.01f);
}

TEST_F(ChainTest, PinSitsOnTheHingeAndNeverTurns) {
  GameObject* arm = CreateInactive("Arm", {2, 3});
  arm->AddComponent<Rigidbody2D>();
  arm->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
  auto* hinge = arm->AddComponent<HingeJoint2D>();
  // With the arm's centre at (2, 3), this local anchor is the world point (1, 3), the arm's left
  // end. Held there, the arm swings clockwise, hence the negative angle below.
  hinge->SetAnchor({-1, 0});
  GameObject* pin = Create("Pin", arm->transform());
  arm->AddComponent<HingeJointSpriteUpdate>()->jointSprite = pin->transform();
  arm->SetActive(true);
  Frames(1);
  EXPECT_NEAR(pin->transform()->position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(pin->transform()->position().y, 3.0f, 1e-3f);
  Seconds(0.5);
  EXPECT_LT(arm->transform()->rotation(), -10.0f) << "the arm swung down";
  // The pin is a child of the arm and would turn with it, so its world angle has to be held at
  // zero against the parent. Wrapping accepts a full turn as zero.
  EXPECT_NEAR(WrapAngle(pin->transform()->rotation()), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace props_test
