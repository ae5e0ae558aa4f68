/*
 * Checks a grenade's fuse, blast, chain reaction, cluster and flight on small hand-built scenes.
 * Grenade() assembles a grenade while it is inactive and wakes it last; Target() makes a light
 * body whose Explodable passes blast forces to a BlastLog. A test then calls Explode() or lets
 * frames run, and reads two separate results: the body's velocity shows the physical push, the
 * logged forces show what the Explodable was told. GameActions::BULLETS_EXISTS and
 * OnBulletDestroyed show when a grenade enters and leaves the count of those in flight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "engine/time/time.h"
#include "player/grenade_behaviour.h"
#include "player/grenade_countdown.h"
#include "player_fixture.h"
#include "props/explodable.h"

namespace player_test {
namespace {

using engine::Vec2;

// Remembers each blast force that reached its object's Explodable.
struct BlastLog : engine::Component {
  std::vector<Vec2> forces;
  void Awake() override {
    // Looks up the Explodable on its own object, so that component has to be added before this
    // one, as Target() does.
    gameObject()->GetComponent<Explodable>()->OnExplosionEvent.Subscribe(engine::CallbackKey::Slot(this, 1),
                                                                         [this](Vec2 f) { forces.push_back(f); });
  }
};

class GrenadeTest : public PlayerTest {
 protected:
  // A grenade without gravity, at rest; `configure` runs before it wakes.
  template <class F>
  GrenadeBehaviour* Grenade(Vec2 at, F configure, const char* name = "Grenade") {
    engine::GameObject* o = engine::GameObject::Create(name);
    // Kept inactive until everything is set, so that the fuse, mask and cluster values written by
    // `configure` are in place when the grenade wakes.
    o->SetActive(false);
    o->SetLayer(engine::LayerMask::NameToLayer("Grenade"));
    o->transform()->SetPosition(at);
    o->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    auto* g = o->AddComponent<GrenadeBehaviour>();
    // Enemy is left out of the mask on purpose for the tests: objects on that layer log a blast
    // without being pushed by it.
    g->explosionLayerMask = engine::LayerMask::GetMask("Props", "Ground");
    configure(*g);
    o->SetActive(true);
    return g;
  }
  GrenadeBehaviour* Grenade(Vec2 at) {
    return Grenade(at, [](GrenadeBehaviour&) {});
  }

  // A free body of mass 1 without gravity, with an Explodable that logs what it receives.
  BlastLog* Target(Vec2 at, const char* layer = "Props", const char* name = "Target") {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->SetLayer(engine::LayerMask::NameToLayer(layer));
    o->transform()->SetPosition(at);
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    // With mass 1 the velocity gained equals the impulse, so tests can compare the two directly.
    body->SetMass(1.0f);
    auto* c = o->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.1f);
    c->SetIsTrigger(true);  // no contact pushes: only the blast moves it
    o->AddComponent<Explodable>();
    return o->AddComponent<BlastLog>();
  }
  Vec2 Velocity(BlastLog* t) const { return t->gameObject()->GetComponent<engine::Rigidbody2D>()->velocity(); }
};

// The time is rounded up to whole seconds and held at 1 from below: 2.01 shows 3, 2.0 shows 2, and
// both 0 and -0.5 show 1.
TEST(GrenadeCountdownTest, ShowsTheWholeSecondsLeftAndNeverLessThanOne) {
  struct Case {
    float left;
    int shown;
  };
  for (Case c :
       {Case{3.0f, 3}, Case{2.01f, 3}, Case{2.0f, 2}, Case{1.2f, 2}, Case{0.4f, 1}, Case{0.0f, 1}, Case{-0.5f, 1}})
    EXPECT_EQ(GrenadeCountdown::SecondsShown(c.left), c.shown) << c.left;
}

TEST_F(GrenadeTest, TheFuseCountsThreeTwoOneAndBlowsAtThreeSeconds) {
  engine::GameObject* countdown = engine::GameObject::Create("Countdown");
  GrenadeBehaviour* g = Grenade({0, 0});
  auto* number = countdown->AddComponent<GrenadeCountdown>();
  number->SetConnections(g->gameObject());
  // The grenade counts from the moment it wakes; no Shoot() is needed.
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 1);
  int destroyed = 0;
  GameActions::OnBulletDestroyed.Subscribe(engine::CallbackKey::Slot(this, 1), [&destroyed] { ++destroyed; });

  const float start = engine::Time::time();
  std::vector<int> shown;
  engine::Ref<GrenadeBehaviour> alive(g);  // the blast removes it at the end of its frame
  while (alive && engine::Time::time() - start < 4.0f) {
    int n = GrenadeCountdown::SecondsShown(alive->TimeLeftToExplode());
    // Stores a number only when it changes, so some 150 frames shrink to {3, 2, 1}. A countdown
    // that jumped back would add a further entry and fail.
    if (shown.empty() || shown.back() != n) shown.push_back(n);
    Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<int>{3, 2, 1}));
  EXPECT_NEAR(engine::Time::time() - start, 3.0f, 0.03f);
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 0);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(GrenadeTest, ThePushGrowsWithTheDistanceFromTheCentre) {
  GrenadeBehaviour* g = Grenade({0, 0});
  BlastLog* near = Target({1, 0}, "Props", "Near");
  BlastLog* far = Target({0, 1.9f}, "Props", "Far");
  Frames(1);
  g->Explode();
  // Impulse = distance × power × step on a body of mass 1.
  const float perUnit = 5000.0f * engine::Time::fixedDeltaTime();
  EXPECT_NEAR(Velocity(near).x, perUnit, 0.5f);
  EXPECT_NEAR(Velocity(far).y, 1.9f * perUnit, 0.5f);
  ASSERT_EQ(far->forces.size(), 1u);
  // The logged force has no time step in it: 1.9 × 5000 = 9500, where the velocity gained is that
  // times the step.
  EXPECT_NEAR(far->forces[0].y, 1.9f * 5000.0f, 0.5f);
}

TEST_F(GrenadeTest, ABodyOutsideTheMaskIsNotPushedButStillFeelsTheBlast) {
  GrenadeBehaviour* g = Grenade({0, 0});
  BlastLog* enemy = Target({1.5f, 0}, "Enemy");
  Frames(1);
  g->Explode();
  // The mask decides who is pushed, not who is told: the velocity stays zero while the Explodable
  // still receives 1.5 × 5000 = 7500.
  EXPECT_EQ(Velocity(enemy), (Vec2{0, 0}));
  ASSERT_EQ(enemy->forces.size(), 1u);
  EXPECT_NEAR(enemy->forces[0].x, 1.5f * 5000.0f, 0.5f);
}

TEST_F(GrenadeTest, TheGroundLayerHasItsOwnPush) {
  // A value unlike the usual 5000 shows which power was used: with a 0.02 s step the rock gains 20
  // rather than 100.
  GrenadeBehaviour* g = Grenade({0, 0}, [](GrenadeBehaviour& b) { b.explosionPowerGround = 1000.0f; });
  BlastLog* rock = Target({1, 0}, "Ground");
  Frames(1);
  g->Explode();
  EXPECT_NEAR(Velocity(rock).x, 1000.0f * engine::Time::fixedDeltaTime(), 0.1f);
}

TEST_F(GrenadeTest, TwoGrenadesInReachSetEachOtherOffOnceEach) {
  std::vector<GrenadeBehaviour*> pair;
  for (Vec2 at : {Vec2{0, 0}, Vec2{1.5f, 0}}) {
    // Ten seconds keep the fuse out of the test, so a blast can come only from Explode() or from
    // the other grenade.
    GrenadeBehaviour* g = Grenade(at, [](GrenadeBehaviour& b) { b.timeToExplode = 10.0f; });
    auto* receiver = g->gameObject()->AddComponent<Explodable>();
    // Links the blast received to the chain reaction. The second blast reaches the first grenade
    // again, so this path runs both ways and ends only because a grenade already exploding does
    // not go off anew.
    receiver->OnExplosionEvent.Subscribe(engine::CallbackKey::Slot(g, 1),
                                         [g](Vec2) { g->OnAnotherGrenadeExplosion(); });
    pair.push_back(g);
  }
  // Lies 1.25 from both grenades, since 0.75² + 1² = 1.25², so it logs one force for each blast.
  BlastLog* witness = Target({0.75f, 1.0f}, "Enemy");
  Frames(1);
  engine::Ref<GrenadeBehaviour> second(pair[1]);
  pair[0]->Explode();
  // Read before any frame has run, so the second grenade must have been set off inside the first
  // one's Explode().
  EXPECT_TRUE(second->exploding) << "set off by the first blast at once";
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(witness->forces.size(), 2u) << "one blast from each grenade";
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 0);
}

TEST(GrenadeClusterTest, FragmentsTurnByWholeDegrees) {
  std::vector<int> four, seven;
  for (int i = 0; i < 4; ++i) four.push_back(GrenadeBehaviour::FragmentAngle(i, 4));
  for (int i = 0; i < 7; ++i) seven.push_back(GrenadeBehaviour::FragmentAngle(i, 7));
  EXPECT_EQ(four, (std::vector<int>{0, 90, 180, 270}));
  // The step is cut to whole degrees before it is multiplied: 360 / 7 gives 51, and 6 × 51 is 306,
  // not the 308 that dividing last would give.
  EXPECT_EQ(seven, (std::vector<int>{0, 51, 102, 153, 204, 255, 306}));
}

TEST_F(GrenadeTest, AClusterScattersWeakerContactFragmentsAroundIt) {
  GrenadeBehaviour* g = Grenade({0, 0}, [](GrenadeBehaviour& b) {
    b.ClusterExplode = true;
    b.ClusterNumber = 4;
    b.grenadePrefab.path = "Grenades/GrenadeFragment";
  });
  Frames(1);
  g->Explode();
  std::vector<GrenadeBehaviour*> fragments;
  for (GrenadeBehaviour* f : engine::Engine::Current().FindObjectsOfType<GrenadeBehaviour>())
    if (f->ClusterFragment) fragments.push_back(f);
  ASSERT_EQ(fragments.size(), 4u);
  // Half a unit from the centre at 0, 90, 180 and 270 degrees. Fragments are matched by index, so
  // the search has to return them in the order they were made.
  const Vec2 offsets[] = {{0.5f, 0}, {0, 0.5f}, {-0.5f, 0}, {0, -0.5f}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(fragments[i]->transform()->position().x, offsets[i].x, 1e-4f) << i;
    EXPECT_NEAR(fragments[i]->transform()->position().y, offsets[i].y, 1e-4f) << i;
    EXPECT_TRUE(fragments[i]->explodeByCollsion);
    // A fragment must not be a cluster itself, or the scattering would go on with every
    // generation.
    EXPECT_FALSE(fragments[i]->ClusterExplode);
    EXPECT_FLOAT_EQ(fragments[i]->explosionRadius, 0.6f);
    EXPECT_FLOAT_EQ(fragments[i]->explosionPower, 1500.0f);
  }
  // Fragments count in flight too: four of them, and the cluster itself has gone.
  Frames(1);
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 4);
}

TEST_F(GrenadeTest, AContactGrenadeIgnoresTouchesInItsFirstHalfSecond) {
  GrenadeBehaviour* g = Grenade({0, 0}, [](GrenadeBehaviour& b) { b.explodeByCollsion = true; });
  engine::Collision2D touch;
  // Writing the time left sets the grenade's age without running frames: 0.4 s here is ignored,
  // 0.51 s below sets it off.
  g->timeLeftToExplode = g->timeToExplode - 0.4f;
  g->OnCollisionEnter2D(touch);
  EXPECT_FALSE(g->exploding);
  g->timeLeftToExplode = g->timeToExplode - 0.51f;
  g->OnCollisionEnter2D(touch);
  EXPECT_TRUE(g->exploding);
}

TEST_F(GrenadeTest, AContactGrenadeHasNoFuse) {
  GrenadeBehaviour* g = Grenade({0, 0}, [](GrenadeBehaviour& b) { b.explodeByCollsion = true; });
  // 175 frames are 3.5 s, past the 3 s at which a grenade with a fuse blows.
  Frames(175);
  EXPECT_FALSE(g->exploding);
}

TEST_F(GrenadeTest, LeavingTheViewRemovesItWithoutABlastAndLeavesTheCountOnce) {
  GrenadeBehaviour* g = Grenade({0, 0});
  // One unit from where the grenade leaves the view, close enough to log a blast if there were
  // one.
  BlastLog* witness = Target({16.0f, 0}, "Enemy");
  int destroyed = 0;
  GameActions::OnBulletDestroyed.Subscribe(engine::CallbackKey::Slot(this, 1), [&destroyed] { ++destroyed; });
  g->PhysicalBody()->SetPosition({17.0f, 0});  // past the camera's half-height of 16.2
  Frames(2);
  EXPECT_TRUE(witness->forces.empty());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 0);
}

// The spin depends only on the sign of the horizontal part, and a negative angular velocity turns
// clockwise.
TEST_F(GrenadeTest, ThrownToTheRightItSpinsClockwise) {
  GrenadeBehaviour* right = Grenade({0, 0});
  GrenadeBehaviour* straightUp = Grenade({3, 0});
  right->Shoot({2, 2});
  straightUp->Shoot({0, 2});
  EXPECT_FLOAT_EQ(right->PhysicalBody()->angularVelocity(), -180.0f);
  EXPECT_FLOAT_EQ(straightUp->PhysicalBody()->angularVelocity(), -180.0f) << "the sign of 0 is +1";
}

TEST_F(GrenadeTest, ATeleportKeepsTheSpeedAndFacesTheExitsWay) {
  GrenadeBehaviour* g = Grenade({0, 0});
  g->PhysicalBody()->SetVelocity({3, 1});
  g->OnTeleportation({5, 5}, {-1, 0});
  EXPECT_EQ(g->PhysicalBody()->position(), (Vec2{5, 5}));
  // The horizontal part keeps its size and takes the exit's direction, 3 becoming -3, while the
  // vertical 1 is kept.
  EXPECT_EQ(g->PhysicalBody()->velocity(), (Vec2{-3, 1}));
}

}  // namespace
}  // namespace player_test
