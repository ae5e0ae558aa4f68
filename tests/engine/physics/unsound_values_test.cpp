// Values that are not numbers, out of reach or without area: Box2D aborts the whole game on
// them, so each must be refused before it gets there, with a message naming the object.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/engine_registrations.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joints.h"
#include "engine/physics/point_effector2d.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// NaN makes every ordered comparison false, so a test such as `size <= 0` lets it pass; it has to
// be refused explicitly.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct UnsoundCase {
  const char* name;
  std::function<void(GameObject*)> make;  // on a fresh object "Bad" at (0, 5)
  // Text the log must contain, or null where no message is checked and the case only has to leave
  // the world stepping with finite values.
  const char* message;
};

template <class C>
C* OnBody(GameObject* o) {
  // The body goes on first, so the component under test joins an object that already has its
  // Rigidbody2D.
  o->AddComponent<Rigidbody2D>();
  return o->AddComponent<C>();
}

// A ball's body, for the cases about the body's own settings.
Rigidbody2D* BallBody(GameObject* o) {
  OnBody<CircleCollider2D>(o);
  return o->GetComponent<Rigidbody2D>();
}

// Each case sets one bad value on a fresh object, then runs a few frames beside a sound ball.
// Refusal shows in three ways: the expected message is logged, the ball still falls, and the bad
// object's own body, if it has one, keeps finite numbers.
TEST_F(PhysicsTest, UnsoundShapesBodiesAndJointsAreRefusedNotAborted) {
  const UnsoundCase cases[] = {
      {"box of infinite size",
       [](GameObject* o) {
         OnBody<BoxCollider2D>(o)->SetSize({kInf, 1});
       },
       "BoxCollider2D on 'Bad' has no area"},
      {"box of size not a number",
       [](GameObject* o) {
         o->AddComponent<BoxCollider2D>()->SetSize({1, kNan});
       },
       "BoxCollider2D on 'Bad' has no area"},
      {"box with an edge radius not a number",
       [](GameObject* o) {
         auto* box = OnBody<BoxCollider2D>(o);
         box->SetEdgeRadius(kNan);
         box->SetSize({1, 1});
       },
       nullptr},
      {"box scaled far out",
       [](GameObject* o) {
         // 1e30 is a finite float, so a finiteness check alone would accept it; only a limit on
         // reach refuses it. The scale is set before the collider exists, so the collider meets it
         // from the start.
         o->transform()->SetLocalScale({1e30f, 1});
         OnBody<BoxCollider2D>(o);
       },
       "BoxCollider2D on 'Bad' has no area (or lies out of reach)"},
      {"circle of radius not a number", [](GameObject* o) { OnBody<CircleCollider2D>(o)->SetRadius(kNan); },
       "CircleCollider2D on 'Bad' has no area"},
      {"circle of infinite radius", [](GameObject* o) { OnBody<CircleCollider2D>(o)->SetRadius(kInf); },
       "CircleCollider2D on 'Bad' has no area"},
      {"circle of radius 0", [](GameObject* o) { OnBody<CircleCollider2D>(o)->SetRadius(0); },
       "CircleCollider2D on 'Bad' has no area"},
      {"polygon with a point not a number",
       [](GameObject* o) {
         OnBody<PolygonCollider2D>(o)->SetPoints({{0, 0}, {1, kNan}, {1, 1}});
       },
       "PolygonCollider2D on 'Bad' has no area"},
      {"polygon of two distinct points",
       [](GameObject* o) {
         // Four points but only two different ones: counting the list's entries would accept it,
         // so duplicates have to be discounted first.
         OnBody<PolygonCollider2D>(o)->SetPoints({{0, 0}, {0, 0}, {1, 1}, {1, 1}});
       },
       "PolygonCollider2D on 'Bad' has no area"},
      {"polygon of collinear points",
       [](GameObject* o) {
         // Four distinct points on the line y = x, so the count is sufficient and only the missing
         // area gives them away.
         OnBody<PolygonCollider2D>(o)->SetPoints({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
       },
       "PolygonCollider2D on 'Bad' has no area"},
      {"collinear polygon far from the origin",
       [](GameObject* o) {
         // Coordinates near 9e5 multiply to about 8.1e11, where neighbouring floats are 65536
         // apart. An area taken from such products in float can come out as rounding noise instead
         // of 0, though the points lie on one line.
         o->AddComponent<PolygonCollider2D>()->SetPoints({{9e5f, 9e5f}, {9e5f + 1, 9e5f + 1}, {9e5f + 2, 9e5f + 2}});
       },
       "PolygonCollider2D on 'Bad' has no area"},
      {"edge of equal points",
       [](GameObject* o) {
         o->AddComponent<EdgeCollider2D>()->SetPoints({{1, 1}, {1, 1}});
       },
       "EdgeCollider2D on 'Bad' has no area"},
      {"edge with a point not a number",
       [](GameObject* o) {
         o->AddComponent<EdgeCollider2D>()->SetPoints({{0, 0}, {kInf, 1}});
       },
       "EdgeCollider2D on 'Bad' has no area"},
      {"body placed out of reach",
       [](GameObject* o) {
         // Replaces the position (0, 5) given by the loop before the body is added, so the body
         // would be created out of reach.
         o->transform()->SetPosition({1e30f, 0});
         OnBody<CircleCollider2D>(o);
       },
       "Rigidbody2D on 'Bad': its object is placed at a position that is not a number or out of reach"},
      {"collider placed at a rotation not a number",
       [](GameObject* o) {
         // No Rigidbody2D here, so it is the collider that gets refused and the message names the
         // collider instead of a body.
         o->transform()->SetRotation(kNan);
         o->AddComponent<CircleCollider2D>();
       },
       "Collider on 'Bad' is placed at a position that is not a number or out of reach"},
      {"infinite mass", [](GameObject* o) { BallBody(o)->SetMass(kInf); },
       "Rigidbody2D on 'Bad': mass is not a number"},
      {"gravity scale not a number", [](GameObject* o) { BallBody(o)->SetGravityScale(kNan); },
       "Rigidbody2D on 'Bad': gravity scale is not a number"},
      {"negative drag",
       [](GameObject* o) {
         auto* rb = BallBody(o);
         // Box2D scales velocity by 1 / (1 + step * damping), which exceeds 1 for a negative
         // damping and would make the body speed up. No message is expected, only finite motion.
         rb->SetDrag(-3);
         rb->SetAngularDrag(-1);
       },
       nullptr},
      {"drag not a number", [](GameObject* o) { BallBody(o)->SetAngularDrag(kNan); },
       "Rigidbody2D on 'Bad': angular drag is not a number"},
      {"hinge anchor not a number",
       [](GameObject* o) {
         OnBody<HingeJoint2D>(o)->SetAnchor({kNan, 0});
       },
       "Joint on 'Bad' has an anchor or a setting that is not a number"},
      {"hinge motor speed not a number",
       [](GameObject* o) {
         auto* hinge = OnBody<HingeJoint2D>(o);
         hinge->SetUseMotor(true);
         hinge->SetMotor({kNan, 10});
       },
       "Joint on 'Bad' has an anchor or a setting that is not a number"},
      {"distance of infinite length",
       [](GameObject* o) {
         auto* rope = OnBody<DistanceJoint2D>(o);
         rope->SetAutoConfigureDistance(false);
         rope->SetDistance(kInf);
       },
       "Joint on 'Bad' has an anchor or a setting that is not a number"},
  };
  for (const UnsoundCase& c : cases) {
    // A new capture for each case: the objects are all called 'Bad' and many messages are the
    // same, so a shared log could let one case pass on the message of another.
    LogCapture logs;
    GameObject* o = Create("Bad");
    // Has to come before make, which may overwrite the position with the bad one.
    o->transform()->SetPosition({0, 5});
    c.make(o);
    // A healthy witness three units to the side: it starts at y = 5, so being below that after
    // five frames proves that the step ran.
    Rigidbody2D* ball = Ball({3, 5});
    Frames(5);
    if (c.message) {
      EXPECT_TRUE(logs.Contains(c.message)) << c.name;
    }
    EXPECT_TRUE(std::isfinite(ball->position().y)) << c.name;
    EXPECT_LT(ball->position().y, 5.0f) << c.name;  // the world still steps
    // Some cases add only a collider, so a missing body is not a failure.
    if (auto* rb = o->GetComponent<Rigidbody2D>()) {
      EXPECT_TRUE(std::isfinite(rb->position().x) && std::isfinite(rb->velocity().y)) << c.name;
    }
    // Both objects go at once, so that the next case does not run among the leftovers of this one.
    engine_.DestroyImmediate(o);
    engine_.DestroyImmediate(ball->gameObject());
  }
}

TEST_F(PhysicsTest, AnObjectMovedOutOfReachAtRunTimeKeepsItsBody) {
  LogCapture logs;
  Rigidbody2D* ball = Ball({0, 5});
  GameObject* wall = Ground({5, 0}, {1, 10}, "Wall");
  Frames(2);
  // The ball is sent away by two routes, its transform and MovePosition, and each has a message of
  // its own. The wall has no body and gets a bad rotation instead of a bad position.
  ball->transform()->SetPosition({1e30f, 0});
  wall->transform()->SetRotation(kInf);
  ball->MovePosition({-1e30f, 0});
  Frames(3);
  EXPECT_TRUE(logs.Contains("'Ball' was moved to a position that is not a number or out of reach"));
  EXPECT_TRUE(logs.Contains("'Wall' was moved to a position that is not a number or out of reach"));
  EXPECT_TRUE(logs.Contains("Rigidbody2D on 'Ball': move target is not a number (or out of reach)"));
  // The ball began at x = 0, so staying within 1 of it shows that neither 1e30 nor -1e30 reached
  // the body.
  EXPECT_LT(std::fabs(ball->position().x), 1.0f);
}

TEST_F(PhysicsTest, LayerMasksAreTheirBitsWhateverTheSignAndNothingWider) {
  // Has to precede the trees below, which name their component by the string "PointEffector2D".
  engine::RegisterPhysicsComponents();
  struct Mask {
    const char* value;
    int bits;
    const char* message;  // set when the value is refused and the default kept
  };
  // 4294967295 is 2^32 - 1, all 32 bits set, and so the same mask as -1. 4294967296 needs a 33rd
  // bit and is refused. The bits of a refused row are not compared.
  const Mask masks[] = {{"-1", -1, nullptr},
                        {"4294967295", -1, nullptr},
                        {"6", 6, nullptr},
                        {"4294967296", 0, "is outside"},
                        {"1e20", 0, "expected a whole number"},
                        {"2.5", 0, "expected a whole number"}};
  // Read from a fresh component, so the test still holds if the default changes.
  const int defaultMask = PointEffector2D().colliderMask;
  for (const Mask& m : masks) {
    LogCapture logs;
    // The value is spliced in without quotes, so JSON parses it as a number: the first four rows
    // as integers, 1e20 and 2.5 as floating point.
    auto tree = nlohmann::json::parse(std::string(R"({"name": "Field", "components": [{"type": "PointEffector2D",
        "colliderMask": )") + m.value +
                                      "}]}");
    GameObject* o = engine::Templates::InstantiateTree(tree, "Masks");
    ASSERT_NE(o, nullptr) << m.value;
    auto* effector = o->GetComponent<PointEffector2D>();
    if (m.message) {
      EXPECT_TRUE(logs.Contains(LogLevel::Error, std::string("field 'PointEffector2D.colliderMask': "))) << m.value;
      EXPECT_TRUE(logs.Contains(m.message)) << m.value;
      EXPECT_EQ(effector->colliderMask, defaultMask) << m.value;
    } else {
      EXPECT_EQ(effector->colliderMask, m.bits) << m.value;
      // An accepted value must log nothing at all, not even a warning.
      EXPECT_TRUE(logs.lines().empty()) << m.value;
    }
    engine_.DestroyImmediate(o);
  }
}

}  // namespace
}  // namespace physics_test
