// The throwing characters turn their arm to the aim while the finger is down.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/templates.h"
#include "engine/render/rig.h"
#include "player/player_fixture.h"
#include "player/throwing_input.h"

namespace {

class TurningArmTest : public player_test::PlayerTest {
 protected:
  // Starts the character 0.05 above the floor's top at -10 and gives it 30 frames to land and
  // settle. Callers must check the result for null.
  engine::GameObject* Thrower(const char* templ) {
    Surface("Floor", {0, -10.5f}, {20, 1});
    engine::GameObject* o = engine::Templates::Instantiate(templ, nullptr, engine::Vec2{-3, -9.95f});
    Frames(30);
    return o;
  }
  // The body is looked up by name in the whole scene, so the parent check makes sure it belongs to
  // this thrower. Null when the body, its rig or that link is missing.
  static engine::Transform* Arm(engine::GameObject* thrower) {
    engine::GameObject* body = engine::GameObject::Find("Body");
    auto* rig = body ? body->GetComponent<engine::Rig>() : nullptr;
    return rig && body->transform()->IsChildOf(thrower->transform()) ? rig->Bone("UpperArmR") : nullptr;
  }
  // The arm hangs along its -y axis: that is where it points.
  static float Pointing(const engine::Transform* arm) {
    const engine::Vec2 along = arm->up() * -1.0f;
    return std::atan2(along.y, along.x) * engine::kRad2Deg;
  }
};

TEST_F(TurningArmTest, TheKunaiThrowersArmPointsWhereTheFingerAims) {
  engine::GameObject* thrower = Thrower("Characters/KunaisCharacter");
  ASSERT_TRUE(thrower);
  engine::Transform* arm = Arm(thrower);
  ASSERT_TRUE(arm);
  // Taken before the first press, as the idle angle the arm must return to after the throw.
  const float rest = arm->localRotation();
  const engine::Vec2 shoulder = engine::GameObject::Find("ShootPoint")->transform()->position();
  Press(shoulder + engine::Vec2{4, 0});
  // The three offsets ask for 0, 90 and 135 degrees.
  for (const engine::Vec2 offset : {engine::Vec2{4, 0}, engine::Vec2{0, 4}, engine::Vec2{-3, 3}}) {
    MoveTo(shoulder + offset);
    Frames(3);  // past the moment the pose freezes
    const float aim = std::atan2(offset.y, offset.x) * engine::kRad2Deg;
    // Angles are compared through WrapAngle because atan2 jumps at 180 degrees: -179 and 179 are 2
    // degrees apart, not 358.
    EXPECT_NEAR(engine::WrapAngle(Pointing(arm) - aim), 0.0f, 1.0f) << offset.x << "," << offset.y;
  }
  Release(shoulder + engine::Vec2{-3, 3});
  Frames(2);
  // Back in the idle pose, which sways a little.
  EXPECT_NEAR(engine::WrapAngle(arm->localRotation() - rest), 0.0f, 5.0f) << "it comes back after the throw";
}

TEST_F(TurningArmTest, TheGrenadiersArmFollowsTheDraggedAim) {
  engine::GameObject* thrower = Thrower("Characters/BombsCharacter");
  ASSERT_TRUE(thrower);
  engine::Transform* arm = Arm(thrower);
  ASSERT_TRUE(arm);
  auto* input = thrower->GetComponent<ThrowingInput>();
  const engine::Vec2 at = thrower->transform()->position() + engine::Vec2{2, 1};
  Press(at);
  // The drags are measured from the point pressed, not from the shoulder as with the kunai.
  for (const engine::Vec2 drag : {engine::Vec2{0, 0}, engine::Vec2{-3, 0}, engine::Vec2{-3, 2}}) {
    MoveTo(at + drag);
    Frames(3);
    // The expected angle comes from the input component itself, after the frames have run. The
    // test therefore ties the arm to the aim and leaves open how a drag is turned into one.
    const engine::Vec2 aim = input->aimDirection;
    const float angle = std::atan2(aim.y, aim.x) * engine::kRad2Deg;
    EXPECT_NEAR(engine::WrapAngle(Pointing(arm) - angle), 0.0f, 1.0f) << drag.x << "," << drag.y;
  }
  Release(at + engine::Vec2{-3, 2});
}

}  // namespace
