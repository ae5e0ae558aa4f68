#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include "engine/object/engine.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Remembers the ball's velocity in each FixedUpdate, i.e. just before each step.
struct VelocityProbe : Component {
  Rigidbody2D* rb = nullptr;
  Vec2 last;
  void FixedUpdate() override { last = rb->velocity(); }
};

TEST_F(PhysicsTest, RelativeVelocityIsTheSpeedAtFirstTouch) {
  Ground({0, 0}, {20, 1});
  Rigidbody2D* ball = Ball({0, 5});
  auto* rec = ball->gameObject()->AddComponent<Recorder>();
  auto* probe = ball->gameObject()->AddComponent<VelocityProbe>();
  probe->rb = ball;
  Vec2 before;
  for (int i = 0; i < 200 && rec->Count("enter") == 0; ++i) {
    Frames(1);
    if (rec->Count("enter") == 0) before = probe->last;
  }
  ASSERT_EQ(rec->Count("enter"), 1);
  const auto& e = rec->log.front();
  EXPECT_EQ(e.other, "Ground");
  // Taken before the solver stopped the ball: the approach speed, not the rest speed.
  // Box2D meets a fast ball in its continuous pass, after this step's gravity but before the
  // impact: between the speed before the step and that plus one step of gravity.
  float speed = e.relativeVelocity.Length();
  EXPECT_GT(speed, 8.0f);
  EXPECT_GE(speed, probe->last.Length() - 1e-4f);
  EXPECT_LE(speed, probe->last.Length() + 9.81f * 0.02f + 1e-4f);
  EXPECT_GT(speed, before.Length());
  EXPECT_LT(ball->velocity().Length(), 1.0f);  // and the solver has stopped it since
  EXPECT_GT(e.relativeVelocity.y, 0.0f);       // ground's velocity minus the falling ball's
  EXPECT_NEAR(e.normal.y, 1.0f, 1e-4f);        // from the ground towards the ball
  EXPECT_GE(e.contactCount, 1);
  // The ground's side sees the same contact the other way round.
  auto* groundRec = GameObject::Find("Ground")->AddComponent<Recorder>();
  ball->SetVelocity({0, 5});
  Seconds(0.3);
  Seconds(1.5);
  ASSERT_GE(groundRec->Count("enter"), 1);
  EXPECT_LT(groundRec->log.back().normal.y, 0.0f);
}

TEST_F(PhysicsTest, CollisionExitWhenBodiesPart) {
  Ground({0, 0}, {20, 1});
  Rigidbody2D* ball = Ball({0, 1.0f});
  auto* rec = ball->gameObject()->AddComponent<Recorder>();
  Seconds(0.5);
  ASSERT_EQ(rec->Count("enter"), 1);
  auto* groundShape = GameObject::Find("Ground")->GetComponent<Collider2D>();
  EXPECT_TRUE(ball->IsTouching(groundShape));
  EXPECT_TRUE(groundShape->IsTouching(ball->gameObject()->GetComponent<Collider2D>()));
  ball->SetVelocity({0, 10});
  Seconds(0.3);
  EXPECT_EQ(rec->Count("exit"), 1);
  EXPECT_EQ(rec->Count("enter"), 1);
  EXPECT_FALSE(ball->IsTouching(groundShape));
}

TEST_F(PhysicsTest, EdgeChainsStopBodiesWhicheverWayTheyAreDrawn) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    bool closed;
  };
  const Case cases[] = {
      {"left to right", {{-5, 0}, {0, -0.5f}, {5, 0}}, false},
      {"right to left", {{5, 0}, {0, -0.5f}, {-5, 0}}, false},
      {"closed loop", {{-5, 0}, {5, 0}, {5, -2}, {-5, -2}}, true},
  };
  for (const Case& c : cases) {
    GameObject* terrain = Create("Terrain");
    auto* edge = terrain->AddComponent<EdgeCollider2D>();
    edge->SetPoints(c.points);
    edge->SetClosed(c.closed);
    Rigidbody2D* ball = Ball({1, 3}, 0.25f);
    Seconds(2.0);
    EXPECT_GT(ball->position().y, -0.6f) << c.name;
    EXPECT_LT(ball->position().y, 0.5f) << c.name;
    engine_.DestroyImmediate(terrain);
    engine_.DestroyImmediate(ball->gameObject());
  }
}

TEST_F(PhysicsTest, TriggerEnterStayExit) {
  GameObject* area = Create("Area");
  area->transform()->SetPosition({0, 0});
  auto* box = area->AddComponent<BoxCollider2D>();
  box->SetSize({4, 1});
  box->SetIsTrigger(true);
  auto* areaRec = area->AddComponent<Recorder>();
  Rigidbody2D* ball = Ball({0, 3});
  auto* ballRec = ball->gameObject()->AddComponent<Recorder>();
  Seconds(2.0);
  EXPECT_EQ(areaRec->Count("tenter"), 1);
  EXPECT_EQ(areaRec->Count("texit"), 1);
  EXPECT_GE(areaRec->Count("tstay"), 1);
  EXPECT_EQ(ballRec->Count("tenter"), 1);
  EXPECT_EQ(ballRec->Count("texit"), 1);
  EXPECT_EQ(ballRec->Count("enter"), 0);  // a trigger is not a collision
  // Order: enter, stays, exit.
  EXPECT_EQ(areaRec->log.front().kind, "tenter");
  EXPECT_EQ(areaRec->log.back().kind, "texit");
  EXPECT_EQ(areaRec->log.front().other, "Ball");
}

TEST_F(PhysicsTest, ResizingATriggerKeepsTheOverlapWithoutExitAndEnter) {
  GameObject* area = Create("Area");
  auto* box = area->AddComponent<BoxCollider2D>();
  box->SetSize({4, 4});
  box->SetIsTrigger(true);
  auto* rec = area->AddComponent<Recorder>();
  Rigidbody2D* ball = Ball({0, 0});
  ball->SetGravityScale(0);
  Frames(3);
  ASSERT_EQ(rec->Count("tenter"), 1);
  box->SetSize({5, 5});
  Frames(3);
  EXPECT_EQ(rec->Count("tenter"), 1);
  EXPECT_EQ(rec->Count("texit"), 0);
  // Shrunk away from the ball: now it has really left.
  box->SetOffset({20, 0});
  Frames(2);
  EXPECT_EQ(rec->Count("texit"), 1);
}

struct DestroyOnEnter : Component {
  void OnCollisionEnter2D(const Collision2D& c) override { Destroy(c.gameObject); }
};

TEST_F(PhysicsTest, DestroyingAnObjectRemovesItsBodyAndContactsSafely) {
  GameObject* ground = Ground({0, 0}, {20, 1});
  auto* groundRec = ground->AddComponent<Recorder>();
  ground->AddComponent<DestroyOnEnter>();
  Rigidbody2D* a = Ball({0, 2}, 0.5f, "A");
  Rigidbody2D* b = Ball({3, 2}, 0.5f, "B");
  Ref<Rigidbody2D> refA(a), refB(b);
  Seconds(1.0);
  // Both balls touched the ground and were destroyed from inside the callback.
  EXPECT_FALSE(refA.get());
  EXPECT_FALSE(refB.get());
  EXPECT_EQ(groundRec->Count("enter"), 2);
  EXPECT_EQ(groundRec->Count("exit"), 2);  // the survivor hears each one leave
  b2World* w = world().world();
  EXPECT_EQ(w->GetBodyCount(), 2);  // the world's anchor body and the ground's static body
  Seconds(0.5);

  // A resting ball destroyed by game code: the ground gets its exit at once.
  Destroy(ground->GetComponent<DestroyOnEnter>());
  Frames(1);
  Rigidbody2D* c = Ball({0, 1.0f}, 0.5f, "C");
  Seconds(0.5);
  ASSERT_EQ(groundRec->Count("enter"), 3);
  groundRec->log.clear();
  engine_.DestroyImmediate(c->gameObject());
  ASSERT_EQ(groundRec->Count("exit"), 1);  // delivered while the ball still exists
  EXPECT_EQ(groundRec->log.back().other, "C");
  Seconds(0.2);
  EXPECT_EQ(w->GetBodyCount(), 2);
}

TEST_F(PhysicsTest, DisablingAColliderSendsExitToTheOtherSide) {
  GameObject* ground = Ground({0, 0}, {20, 1});
  auto* groundRec = ground->AddComponent<Recorder>();
  Rigidbody2D* ball = Ball({0, 1.0f});
  Seconds(0.5);
  ASSERT_EQ(groundRec->Count("enter"), 1);
  ball->gameObject()->GetComponent<CircleCollider2D>()->SetEnabled(false);
  EXPECT_EQ(groundRec->Count("exit"), 1);
}

TEST_F(PhysicsTest, LayerMatrixStopsContacts) {
  PhysicsLayers& layers = PhysicsLayers::Get();
  int bullet = layers.NameToLayer("Bullet"), enemy = layers.NameToLayer("Enemy");
  ASSERT_GE(bullet, 0);
  ASSERT_GE(enemy, 0);
  ASSERT_FALSE(layers.Collides(bullet, enemy));
  GameObject* floor = Ground({0, 0}, {20, 1});
  floor->SetLayer(enemy);
  Rigidbody2D* kunai = Ball({0, 2}, 0.25f, "Kunai");
  kunai->gameObject()->SetLayer(bullet);
  Seconds(1.0);
  EXPECT_LT(kunai->position().y, -1.0f);  // passed through
  floor->SetLayer(layers.NameToLayer("Ground"));
  kunai->transform()->SetPosition({0, 2});
  kunai->SetVelocity({});
  Seconds(1.0);
  EXPECT_GT(kunai->position().y, 0.5f);  // a layer change takes effect at the next step
}

}  // namespace
}  // namespace physics_test
