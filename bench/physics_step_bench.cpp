// One fixed step of the engine (components, physics world, write-back and callbacks) against a
// raw Box2D world holding the same 300 bodies, boxes and circles piled in a container. Sleeping
// is off in both so the pile keeps the solver busy instead of measuring idle steps.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"

namespace {

constexpr int kBodies = 300;
constexpr float kDt = 0.02f;
constexpr int kSettleSteps = 100;

// Where the i-th body starts: a grid above the container's floor, alternating boxes and circles.
b2Vec2 StartOf(int i) { return {-4.5f + 0.6f * static_cast<float>(i % 16), 1.0f + 0.6f * static_cast<float>(i / 16)}; }
bool IsBox(int i) { return i % 2 == 0; }

void AddRawWall(b2World& world, b2Vec2 center, b2Vec2 half) {
  b2BodyDef def;
  def.position = center;
  b2Body* b = world.CreateBody(&def);
  b2PolygonShape s;
  s.SetAsBox(half.x, half.y);
  b->CreateFixture(&s, 0.0f);
}

std::unique_ptr<b2World> MakeRawWorld() {
  auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
  world->SetAllowSleeping(false);
  AddRawWall(*world, {0, -0.5f}, {6, 0.5f});
  AddRawWall(*world, {-5.5f, 10}, {0.5f, 10});
  AddRawWall(*world, {5.5f, 10}, {0.5f, 10});
  for (int i = 0; i < kBodies; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = StartOf(i);
    def.angularDamping = 0.05f;
    b2Body* b = world->CreateBody(&def);
    b2FixtureDef fd;
    b2PolygonShape box;
    b2CircleShape circle;
    box.SetAsBox(0.25f, 0.25f);
    circle.m_radius = 0.25f;
    fd.shape = IsBox(i) ? static_cast<b2Shape*>(&box) : &circle;
    fd.density = 1.0f;
    fd.friction = 0.4f;
    b->CreateFixture(&fd);
    b2MassData md;
    b->GetMassData(&md);
    md.I *= 1.0f / md.mass;
    md.mass = 1.0f;
    b->SetMassData(&md);
  }
  return world;
}

void RawBox2DStep(benchmark::State& state) {
  auto world = MakeRawWorld();
  for (int i = 0; i < kSettleSteps; ++i) world->Step(kDt, 8, 3);
  for (auto _ : state) world->Step(kDt, 8, 3);
}
BENCHMARK(RawBox2DStep)->Unit(benchmark::kMicrosecond);

void AddWall(engine::Vec2 center, engine::Vec2 size) {
  auto* o = engine::GameObject::Create("Wall");
  o->transform()->SetPosition(center);
  o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

void EngineFixedStep(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::EngineConfig config;
  config.seed = 1;
  engine::Engine e(config);
  e.GetSystem<engine::PhysicsWorld>().world()->SetAllowSleeping(false);
  AddWall({0, -0.5f}, {12, 1});
  AddWall({-5.5f, 10}, {1, 20});
  AddWall({5.5f, 10}, {1, 20});
  for (int i = 0; i < kBodies; ++i) {
    auto* o = engine::GameObject::Create(IsBox(i) ? "Box" : "Ball");
    b2Vec2 p = StartOf(i);
    o->transform()->SetPosition({p.x, p.y});
    o->AddComponent<engine::Rigidbody2D>();
    if (IsBox(i)) {
      o->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    } else {
      o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
    }
  }
  const double dt = e.time().fixedDeltaTime;
  for (int i = 0; i < kSettleSteps; ++i) e.Tick(dt);
  for (auto _ : state) e.Tick(dt);  // exactly one fixed step per frame
}
BENCHMARK(EngineFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
