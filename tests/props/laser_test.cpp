/*
 * Checks a laser built from the prop templates: how long its beam is, whom it kills and when it is
 * on. The tests put bodies in the beam's path, step the scene and compare BeamDistance with the
 * gap worked out from the bodies' positions and sizes. The collider and sprite are expected to
 * follow that same distance. On and off times are tested twice, once with the laser's own start
 * delay and once with a LaserSwitch driving it on the same object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "props/laser_behaviour.h"
#include "props/laser_switch.h"
#include "props_fixture.h"

namespace props_test {
namespace {

class LaserTest : public PropsTest {
 protected:
  // The authored laser, pointing down from `at`.
  LaserBehaviour* MakeLaser(Vec2 at, const char* path = "Props/Laser") {
    // Captures the log only while the template is instantiated. An error line fails the test
    // without stopping it, and a template that can't be built gives null, which callers must
    // assert on before using the laser.
    LogCapture log;
    GameObject* o = Templates::Instantiate(path, nullptr, at);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    return o ? o->GetComponent<LaserBehaviour>() : nullptr;
  }
  static BoxCollider2D* Box(LaserBehaviour* laser) { return laser->beamCollider.get(); }
};

TEST_F(LaserTest, BeamThatHitsNothingIsAtItsLongest) {
  LaserBehaviour* laser = MakeLaser({0, 0});
  ASSERT_NE(laser, nullptr);
  Frames(3);
  EXPECT_FLOAT_EQ(laser->BeamDistance(), 90.0f);
  EXPECT_FLOAT_EQ(laser->shineSpriteRenderer->size.y, 90.0f);
  EXPECT_FLOAT_EQ(Box(laser)->size().y, 90.0f);
  // A box is centred on its offset, so a 90 long beam that starts at the laser and points down
  // needs an offset of -90 / 2 = -45.
  EXPECT_FLOAT_EQ(Box(laser)->offset().y, -45.0f);
  EXPECT_NEAR(laser->laserEndParticles->position().y, -90.0f, 1e-3f);
}

TEST_F(LaserTest, BeamFollowsABodyMovingThroughIt) {
  Ground({0, -10.5f}, {20, 1});
  LaserBehaviour* laser = MakeLaser({0, 0});
  ASSERT_NE(laser, nullptr);
  Frames(2);
  EXPECT_NEAR(laser->BeamDistance(), 10.0f, 1e-3f);

  // A kinematic plate rises under the beam, then slides out of it.
  GameObject* plate = Create("Plate");
  plate->SetLayer(LayerMask::NameToLayer("Props"));
  // The ground's top is at -10.5 + 0.5 = -10, hence the beam of 10 before. The plate's top starts
  // at -8 + 0.25 = -7.75 and rises 2 units in 50 steps to about -5.75, so the beam shrinks to
  // about 5.75.
  plate->transform()->SetPosition({0, -8});
  auto* body = plate->AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  plate->AddComponent<BoxCollider2D>()->SetSize({2, 0.5f});
  body->SetVelocity({0, 2});
  for (int i = 0; i < 50; ++i) {
    Frames(1);
    // Measured in the step, before the plate moved on: at most one step behind.
    const float top = body->position().y + 0.25f;
    EXPECT_NEAR(laser->BeamDistance(), -top, 2.0f * 0.02f + 1e-3f) << "frame " << i;
  }
  const float shortest = laser->BeamDistance();
  EXPECT_LT(shortest, 7.0f);
  // In 0.5 s the plate slides 5 units. Being 2 wide, its near edge is then at x = 4, well clear of
  // the beam at x = 0, which must reach the ground again.
  body->SetVelocity({10, 0});
  Seconds(0.5);
  EXPECT_NEAR(laser->BeamDistance(), 10.0f, 1e-3f);
}

struct SpareCase {
  const char* layer;
  int expectedDeaths;
};

class LaserSpareTest : public LaserTest, public ::testing::WithParamInterface<SpareCase> {};

TEST_P(LaserSpareTest, SparedLayersCrossUnharmed) {
  LaserBehaviour* laser = MakeLaser({0, 5});
  ASSERT_NE(laser, nullptr);
  // As authored: both layers stop the beam, props are spared.
  ASSERT_TRUE(laser->dontTryToDestroyMask.Contains(LayerMask::NameToLayer("Props")));
  ASSERT_FALSE(laser->dontTryToDestroyMask.Contains(LayerMask::NameToLayer("Enemy")));
  Ground({0, -5.5f}, {20, 1});
  Frames(2);
  DeathLog* crosser = Victim({-3, 0}, "Crosser", RigidbodyType2D::Dynamic, 0.3f, GetParam().layer);
  auto* body = crosser->gameObject()->GetComponent<Rigidbody2D>();
  // Without gravity the crosser stays at y = 0 and covers 6 units in the 50 steps, from x = -3 to
  // about 3. Crossing under the laser at y = 5, its top at 0.3 cuts the beam to about 4.7, against
  // 10 down to the ground.
  body->SetGravityScale(0.0f);
  body->SetVelocity({6, 0});
  float shortest = laser->BeamDistance();
  for (int i = 0; i < 50; ++i) {
    Frames(1);
    shortest = std::min(shortest, laser->BeamDistance());
  }
  // Guards the checks below: a crosser held up before or in the beam would make the restored
  // length and the death count meaningless. It also needs the object to outlive its death.
  ASSERT_GT(crosser->transform()->position().x, 2.0f);
  EXPECT_LT(shortest, 5.1f);  // it blocked the beam on its way
  EXPECT_NEAR(laser->BeamDistance(), 10.0f, 1e-3f);
  EXPECT_EQ(crosser->Count(), GetParam().expectedDeaths);
  if (crosser->Count() > 0) {
    EXPECT_EQ(crosser->causes.front(), DeathCause::LASER);
  }
}

INSTANTIATE_TEST_SUITE_P(Layers, LaserSpareTest, ::testing::Values(SpareCase{"Props", 0}, SpareCase{"Enemy", 1}));

TEST_F(LaserTest, SwitchlessLaserWaitsForItsStartDelay) {
  GameObject* o = Templates::InstantiateTree(
      nlohmann::json::parse(R"({ "template": "Props/Laser", "set": { "LaserBehaviour": { "startDelay": 1.0 } } })"),
      "DelayedLaser");
  ASSERT_NE(o, nullptr);
  auto* laser = o->GetComponent<LaserBehaviour>();
  Seconds(0.9);
  EXPECT_FALSE(laser->IsOn());
  EXPECT_FLOAT_EQ(laser->BeamDistance(), 0.0f);
  EXPECT_FALSE(Box(laser)->enabled());
  Seconds(0.2);
  EXPECT_TRUE(laser->IsOn());
  EXPECT_FLOAT_EQ(laser->BeamDistance(), 90.0f);
  EXPECT_TRUE(Box(laser)->enabled());
  // Stays on until told otherwise.
  Seconds(5.0);
  EXPECT_TRUE(laser->IsOn());
  laser->DisableLaser();
  Frames(2);
  EXPECT_FLOAT_EQ(laser->BeamDistance(), 0.0f);
}

// The switch's phases, sampled away from the edges (the switch counts physics steps).
struct Phase {
  float from, to;
  bool on;
};

struct SwitchCase {
  const char* name;
  bool enableOnStart;
  std::vector<Phase> phases;
};

class LaserSwitchTest : public LaserTest, public ::testing::WithParamInterface<SwitchCase> {};

// The phases come from the three authored times checked below. The first phase lasts startInterval
// plus its own time: starting on gives 1 + 2 = 3 s, starting off gives 1 + 3 = 4 s. After that, 2
// s on and 3 s off alternate. Samples keep 0.05 s away from each edge.
TEST_P(LaserSwitchTest, FollowsItsTimeline) {
  GameObject* o = Templates::Instantiate("Props/LaserWithSwitch");
  ASSERT_NE(o, nullptr);
  auto* sw = o->GetComponent<LaserSwitch>();
  ASSERT_NE(sw, nullptr);
  EXPECT_FLOAT_EQ(sw->startInterval, 1.0f);
  EXPECT_FLOAT_EQ(sw->activeTime, 2.0f);
  EXPECT_FLOAT_EQ(sw->inactiveTime, 3.0f);
  // Set after instantiation but before the first frame, so the switch must not settle its starting
  // state earlier than that.
  sw->enableOnStart = GetParam().enableOnStart;
  auto* laser = o->GetComponent<LaserBehaviour>();
  Frames(1);
  for (const Phase& p : GetParam().phases) {
    while (Time::time() < p.from + 0.05f) Frames(1);
    EXPECT_EQ(laser->IsOn(), p.on) << "at " << Time::time();
    while (Time::time() < p.to - 0.05f) Frames(1);
    EXPECT_EQ(laser->IsOn(), p.on) << "at " << Time::time();
    EXPECT_EQ(laser->BeamDistance() > 0.0f, p.on);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, LaserSwitchTest,
    ::testing::Values(SwitchCase{"OnFirst", true, {{0, 3, true}, {3, 6, false}, {6, 8, true}, {8, 11, false}}},
                      SwitchCase{"OffFirst", false, {{0, 4, false}, {4, 6, true}, {6, 9, false}}}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace props_test
