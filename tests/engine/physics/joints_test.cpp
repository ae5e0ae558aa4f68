#include "engine/physics/joints.h"

#include <gtest/gtest.h>

#include "engine/physics/point_effector2d.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, PendulumOnAHingeKeepsItsLength) {
  Rigidbody2D* bob = Ball({3, 5}, 0.25f, "Bob");
  auto* hinge = bob->gameObject()->AddComponent<HingeJoint2D>();
  // Pinned to the world at (0, 5): the anchor is 3 units to the bob's left.
  hinge->SetAnchor({-3, 0});
  float maxError = 0.0f, lowest = 5.0f;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    maxError = std::max(maxError, std::fabs(Vec2::Distance(bob->position(), {0, 5}) - 3.0f));
    lowest = std::min(lowest, bob->position().y);
  }
  EXPECT_LT(maxError, 0.02f);
  EXPECT_NEAR(lowest, 2.0f, 0.05f);                      // swung through the bottom of the arc
  EXPECT_NEAR(hinge->connectedAnchor().x, 0.0f, 1e-4f);  // auto-configured to the world point
  EXPECT_GT(hinge->reactionForce().Length(), 0.0f);
}

TEST_F(PhysicsTest, JointBreaksOnlyWhenPulledHarderThanItsBreakForce) {
  // A ball hanging still pulls with its weight; a break force above it holds, one below breaks.
  struct Case {
    float breakForce;
    bool breaks;
  };
  for (Case c : {Case{1e9f, false}, Case{0.1f, true}}) {
    Rigidbody2D* bob = Ball({0, 4}, 0.25f, "Bob");
    auto* hinge = bob->gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({0, 1});
    hinge->SetBreakForce(c.breakForce);
    Frames(30);
    EXPECT_EQ(hinge == bob->gameObject()->GetComponent<HingeJoint2D>(), !c.breaks) << c.breakForce;
    EXPECT_EQ(bob->position().y < 3.0f, c.breaks) << "fell: " << c.breakForce;
  }
}

TEST_F(PhysicsTest, JointAnchorsUseWhereTheObjectWasPlacedAfterAddingIt) {
  // As a template does: components first, then the object's position.
  GameObject* o = Create("Placed");
  auto* rb = o->AddComponent<Rigidbody2D>();
  o->AddComponent<CircleCollider2D>();
  auto* hinge = o->AddComponent<HingeJoint2D>();
  o->transform()->SetPosition({4, 7});
  Frames(20);
  EXPECT_NEAR(hinge->connectedAnchor().x, 4.0f, 1e-4f);
  EXPECT_NEAR(hinge->connectedAnchor().y, 7.0f, 1e-4f);
  EXPECT_NEAR(rb->position().y, 7.0f, 1e-3f);  // pinned where it was put
}

TEST_F(PhysicsTest, HingeLimitHolds) {
  Rigidbody2D* arm = Box({1, 0}, {2, 0.2f}, "Arm");
  auto* hinge = arm->gameObject()->AddComponent<HingeJoint2D>();
  hinge->SetAnchor({-1, 0});
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30, 30});
  float minAngle = 0.0f;
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    minAngle = std::min(minAngle, hinge->jointAngle());
  }
  EXPECT_GT(minAngle, -31.0f);
  EXPECT_NEAR(hinge->jointAngle(), -30.0f, 1.0f);  // resting on the lower stop
  EXPECT_NEAR(arm->rotation(), -30.0f, 1.0f);
}

TEST_F(PhysicsTest, MovingHingeAnchorsKeepsTheAnglesReference) {
  // A limb at 20 degrees pinned with limits around its rest pose, then pinned at its own origin
  // as a held ragdoll bone is: the limits still count from the first rest pose.
  Rigidbody2D* limb = Box({1, 0}, {2, 0.2f}, "Limb");
  limb->SetGravityScale(0);
  limb->SetRotation(20);
  auto* hinge = limb->gameObject()->AddComponent<HingeJoint2D>();
  hinge->SetUseLimits(true);
  hinge->SetLimits({-5, 5});
  Frames(1);
  EXPECT_NEAR(hinge->jointAngle(), 0.0f, 0.1f);
  limb->SetAngularVelocity(-400);
  Frames(10);
  ASSERT_NEAR(limb->rotation(), 15.0f, 1.0f);  // on the lower stop
  hinge->SetAutoConfigureConnectedAnchor(false);
  hinge->SetAnchor({0, 0});
  hinge->SetConnectedAnchor(limb->position());
  limb->SetAngularVelocity(-400);
  Frames(20);
  EXPECT_GT(hinge->jointAngle(), -6.0f);
  EXPECT_GT(limb->rotation(), 14.0f);
}

TEST_F(PhysicsTest, HingeMotorTurnsAtItsSpeed) {
  Rigidbody2D* wheel = Ball({0, 0}, 1.0f, "Wheel");
  wheel->SetGravityScale(0);
  auto* hinge = wheel->gameObject()->AddComponent<HingeJoint2D>();
  hinge->SetUseMotor(true);
  hinge->SetMotor({180.0f, 1000.0f});
  Seconds(1.0);
  EXPECT_NEAR(hinge->jointSpeed(), 180.0f, 1.0f);
  EXPECT_NEAR(wheel->rotation(), 180.0f, 6.0f);
  // Reversed at run time without rebuilding the joint.
  hinge->SetMotor({-90.0f, 1000.0f});
  Seconds(0.5);
  EXPECT_NEAR(hinge->jointSpeed(), -90.0f, 1.0f);
}

TEST_F(PhysicsTest, DistanceJointKeepsDistanceAndRopeOnlyLimitsIt) {
  Rigidbody2D* anchor = Box({0, 5}, {0.5f, 0.5f}, "Anchor");
  anchor->SetBodyType(RigidbodyType2D::Static);
  Rigidbody2D* load = Ball({2, 5}, 0.25f, "Load");
  auto* joint = load->gameObject()->AddComponent<DistanceJoint2D>();
  joint->SetConnectedBody(anchor);
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedAnchor({0, 0});
  joint->SetDistance(2.0f);
  float maxError = 0.0f;
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    maxError = std::max(maxError, std::fabs(Vec2::Distance(load->position(), {0, 5}) - 2.0f));
  }
  EXPECT_LT(maxError, 0.02f);
  // As a rope the load may come closer: thrown towards the anchor it goes inside the circle.
  joint->SetMaxDistanceOnly(true);
  load->transform()->SetPosition({0, 3});
  load->SetVelocity({0, 3});
  Frames(5);
  EXPECT_LT(Vec2::Distance(load->position(), {0, 5}), 1.9f);
  // Never further than the distance.
  Seconds(2.0);
  EXPECT_LT(Vec2::Distance(load->position(), {0, 5}), 2.02f);
}

TEST_F(PhysicsTest, JointLetsGoWhenItsConnectedBodyIsDestroyed) {
  Rigidbody2D* top = Box({0, 5}, {0.5f, 0.5f}, "Top");
  top->SetBodyType(RigidbodyType2D::Kinematic);
  Rigidbody2D* load = Ball({0, 3}, 0.25f, "Load");
  auto* joint = load->gameObject()->AddComponent<DistanceJoint2D>();
  joint->SetConnectedBody(top);
  joint->SetAutoConfigureDistance(true);
  Seconds(0.5);
  EXPECT_NEAR(load->position().y, 3.0f, 0.02f);
  Destroy(top->gameObject());
  Seconds(0.5);
  EXPECT_EQ(joint->joint(), nullptr);
  EXPECT_LT(load->position().y, 2.0f);
}

TEST_F(PhysicsTest, PointEffectorPushesAndPullsBodiesInItsArea) {
  GameObject* magnet = Create("Magnet");
  auto* area = magnet->AddComponent<CircleCollider2D>();
  area->SetRadius(5.0f);
  area->SetIsTrigger(true);
  area->SetUsedByEffector(true);
  auto* effector = magnet->AddComponent<PointEffector2D>();
  effector->forceMagnitude = 10.0f;
  Rigidbody2D* near = Ball({2, 0}, 0.25f, "Near");
  Rigidbody2D* outside = Ball({8, 0}, 0.25f, "Outside");
  near->SetGravityScale(0);
  outside->SetGravityScale(0);
  Seconds(0.3);
  EXPECT_GT(near->velocity().x, 0.5f);  // pushed away from the centre
  EXPECT_NEAR(outside->velocity().x, 0.0f, 1e-5f);
  // Negative magnitude pulls.
  effector->forceMagnitude = -10.0f;
  near->transform()->SetPosition({2, 0});
  near->SetVelocity({});
  Seconds(0.3);
  EXPECT_LT(near->velocity().x, -0.5f);
  // Layers outside the mask are left alone.
  effector->colliderMask = LayerMask::GetMask("Enemy");
  near->SetVelocity({});
  Seconds(0.2);
  EXPECT_NEAR(near->velocity().x, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
