/*
 * Builds spring ropes in a physics scene and checks their layout, sub-stepping, motion, rebuilding
 * from saved points and clean-up. The fixture makes hook bodies and ropes. A test sets the rope's
 * length and connected bodies first, then calls CreateTestRope, which turns them into a chain of
 * particles with the upper hook at index 0. From there it either calls Step itself or lets the
 * scene run for some seconds, and reads the result through Particles() and spawnedObjects. Two
 * tests skip CreateTestRope: one activates a rope holding saved points, the other instantiates an
 * authored template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/assets/templates.h"
#include "engine/physics/physics_world.h"
#include "props/rope/body.h"
#include "props/rope/body_rigid.h"
#include "props/rope/distance_constrain.h"
#include "props/rope/dynamic_rope.h"
#include "props_fixture.h"

namespace props_test {
namespace {

using QuorvexRope::DynamicRope;

class SpringRopeTest : public PropsTest {
 protected:
  // The name matters: the rope names the object it ties to a hook after it, so a hook called
  // "Weight" is found as "Body_Weight".
  Rigidbody2D* Hook(Vec2 at, RigidbodyType2D type, const char* name = "Hook") {
    GameObject* o = Create(name);
    o->transform()->SetPosition(at);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetBodyType(type);
    o->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    return body;
  }
  DynamicRope* Rope() { return Create("Rope")->AddComponent<DynamicRope>(); }
  // A rope of `length` laid out below a static hook at `at`.
  DynamicRope* HangingRope(Vec2 at, float length, int iterations = 1) {
    DynamicRope* rope = Rope();
    rope->ropeLength = length;
    rope->iterations = iterations;
    // Only the upper end is tied; with no lowerConnect the last particle stays free. Both length
    // and hook must be in place before CreateTestRope lays the points out.
    rope->upperConnect = Hook(at, RigidbodyType2D::Static);
    rope->CreateTestRope();
    return rope;
  }
};

// The count follows from a spacing of 0.4: 2 / 0.4 - 1 = 4 free points, and 2 / 4 = 0.5 between
// them. With the hook's own particle that makes 5.
TEST_F(SpringRopeTest, LengthTwoHangsFourFreePointsHalfAUnitApartBelowItsHook) {
  DynamicRope* rope = HangingRope({1, 3}, 2.0f);

  const auto& p = rope->Particles();
  ASSERT_EQ(p.size(), 5u);
  ASSERT_EQ(rope->spawnedObjects.size(), 5u);
  EXPECT_EQ(rope->spawnedObjects[0]->name(), "Body_Hook");
  EXPECT_EQ(rope->spawnedObjects[4]->name(), "Body_3");
  for (int i = 0; i < 4; ++i) {
    // Index i + 1 skips the hook's particle. The first free point starts at the hook's own height,
    // y = 3, so the last one starts at 1.5 and not at 1.
    EXPECT_NEAR(p[i + 1].Position().y, 3.0f - 0.5f * static_cast<float>(i), 1e-5f) << i;
    EXPECT_FLOAT_EQ(p[i + 1].Mass(), 0.1f);
    EXPECT_FLOAT_EQ(p[i + 1].springLenght, 0.5f);
  }
  EXPECT_EQ(p[0].previous, nullptr);
  EXPECT_EQ(p[4].next, nullptr);
  // Neighbours are linked by address into the particle vector, so the vector must not reallocate
  // once the links are set.
  EXPECT_EQ(p[2].next, &p[3]);
  EXPECT_EQ(p[3].previous, &p[2]);

  rope->ClearRope();
  EXPECT_TRUE(rope->Particles().empty());
  EXPECT_TRUE(rope->spawnedObjects.empty());
  EXPECT_EQ(rope->transform()->childCount(), 0);
}

TEST_F(SpringRopeTest, RopeBetweenTwoBodiesEndsOnBoth) {
  Rigidbody2D* top = Hook({0, 4}, RigidbodyType2D::Static, "Top");
  Rigidbody2D* weight = Hook({3, 0}, RigidbodyType2D::Dynamic, "Weight");
  DynamicRope* rope = Rope();
  rope->upperConnect = top;
  rope->lowerConnect = weight;
  rope->CreateTestRope();
  // Length 5 at spacing 0.4: ceiling(11.5) = 12 free points, 5/12 apart.
  const auto& p = rope->Particles();
  ASSERT_EQ(p.size(), 14u);
  // The lower body's particle comes last, after the 12 free points: 1 + 12 + 1 = 14.
  EXPECT_EQ(rope->spawnedObjects.back()->name(), "Body_Weight");
  EXPECT_NEAR((p[2].Position() - p[1].Position()).Length(), 5.0f / 12.0f, 1e-4f);
  EXPECT_NEAR(p.back().Position().x, 3.0f, 1e-5f);
}

TEST_F(SpringRopeTest, SubStepsPerPhysicsStep) {
  struct Case {
    int iterations;
    float dt;
    int steps;
  };
  // The expected count is one more than the iterations, with 0 iterations treated like 1. A zero
  // or negative time step does no work.
  for (Case c : {Case{1, 0.02f, 2}, Case{4, 0.02f, 5}, Case{0, 0.02f, 2}, Case{1, 0.0f, 0}, Case{1, -0.02f, 0}}) {
    DynamicRope* rope = HangingRope({0, 0}, 1.0f, c.iterations);
    EXPECT_EQ(rope->Step(c.dt), c.steps) << "iterations " << c.iterations << " dt " << c.dt;
  }
  EXPECT_EQ(Rope()->Step(0.02f), 0) << "a rope with no particles is not stepped";
}

TEST_F(SpringRopeTest, StaticHookNeverMovesAndTheRopeSettlesBelowIt) {
  // The default stiffness needs steps of a millisecond.
  DynamicRope* rope = HangingRope({0, 5}, 2.0f, 20);
  Rigidbody2D* hook = rope->upperConnect.get();
  // Swing it sideways to start with.
  for (size_t i = 1; i < rope->Particles().size(); ++i)
    const_cast<QuorvexRope::Particle&>(rope->Particles()[i]).SetVelocity({3, 0});
  Seconds(4.0);
  EXPECT_EQ(hook->position(), (Vec2{0, 5}));
  EXPECT_EQ(rope->Particles()[0].Velocity(), Vec2{});
  const Vec2 end = rope->Particles().back().Position();
  ASSERT_TRUE(std::isfinite(end.x) && std::isfinite(end.y));
  // Still swinging, but on a cord of about its length.
  const float reach = (end - Vec2{0, 5}).Length();
  // The free points were laid out over three gaps of 0.5, so the end began 1.5 from the hook. The
  // bounds leave room for swing and stretch but catch a collapsed or exploding rope.
  EXPECT_GT(reach, 1.2f);
  EXPECT_LT(reach, 2.0f);
  EXPECT_LT(end.y, 5.0f);
}

TEST_F(SpringRopeTest, SavedPointsAreRebuiltAsARopeWhenTheLevelLoads) {
  Rigidbody2D* hook = Hook({0, 5}, RigidbodyType2D::Static);
  // The rope stays inactive until its saved list is filled, because activation is what builds the
  // particles from spawnedObjects. List order is rope order, with the tied hook object first.
  GameObject* o = CreateInactive("Rope");
  auto* rope = o->AddComponent<DynamicRope>();
  GameObject* tied = Create("Body_Hook", o->transform());
  tied->AddComponent<QuorvexRope::BodyRigid>()->body = hook;
  rope->spawnedObjects.emplace_back(tied);
  for (int i = 0; i < 3; ++i) {
    GameObject* point = Create("Body", o->transform());
    point->transform()->SetPosition({0, 5.0f - 0.4f * static_cast<float>(i + 1)});
    point->AddComponent<QuorvexRope::Body>();
    rope->spawnedObjects.emplace_back(point);
  }
  o->SetActive(true);
  const auto& p = rope->Particles();
  ASSERT_EQ(p.size(), 4u);
  // The rest length comes from where the saved points stand, 0.4 apart, and the hook's particle
  // carries it too.
  for (const auto& particle : p) EXPECT_FLOAT_EQ(particle.springLenght, 0.4f);
  EXPECT_NEAR(p[3].Position().y, 5.0f - 1.2f, 1e-5f) << "a point starts where its object stands";
  EXPECT_EQ(p[3].previous, &p[2]);

  // A point lost under the rope gives the rope up rather than pulling on nothing.
  engine::Engine::Current().DestroyImmediate(rope->spawnedObjects[2].get());
  EXPECT_EQ(rope->Step(0.02f), 0);
  EXPECT_TRUE(rope->Particles().empty());
}

TEST_F(SpringRopeTest, DistanceConstrainPullsAStrayPointBackAndStopsIt) {
  DynamicRope* rope = HangingRope({0, 0}, 1.0f);
  auto& particles = const_cast<std::vector<QuorvexRope::Particle>&>(rope->Particles());
  // The stray point is put 3 to the right of its neighbour, six times the 0.5 limit, and given a
  // velocity that Apply has to cancel as well as correcting the distance.
  particles.back().SetPosition(particles[particles.size() - 2].Position() + Vec2{3, 0});
  particles.back().SetVelocity({5, 5});
  QuorvexRope::DistanceConstrain limit(0.5f);
  limit.Apply(particles, 0.01f);
  EXPECT_NEAR((particles.back().Position() - particles[particles.size() - 2].Position()).Length(), 0.5f, 1e-5f);
  EXPECT_EQ(particles.back().Velocity(), Vec2{});
}

}  // namespace
}  // namespace props_test

namespace props_test {
namespace {

TEST_F(SpringRopeTest, AuthoredRopeSwingsUnderItsHookOnACordOfItsLength) {
  GameObject* o = Templates::Instantiate("Props/SpringRope", nullptr, {2, 6});
  ASSERT_NE(o, nullptr);
  auto* rope = o->GetComponent<DynamicRope>();
  ASSERT_EQ(rope->Particles().size(), 8u);
  for (int i = 0; i < 10; ++i) {
    Seconds(0.5);
    // Exact equality is intended: the hook's particle must not drift at all in any of the ten
    // samples, taken half a second apart.
    EXPECT_EQ(rope->Particles().front().Position(), (Vec2{2, 6}));
    const float reach = (rope->Particles().back().Position() - Vec2{2, 6}).Length();
    // Swinging on a cord of its length: neither folded up nor stretched.
    EXPECT_GT(reach, 2.6f) << i;
    EXPECT_LT(reach, 2.9f) << i;
  }
}

}  // namespace
}  // namespace props_test
