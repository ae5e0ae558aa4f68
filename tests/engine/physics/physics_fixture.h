/*
 * Builds bodies and colliders on named game objects and logs the contact callbacks they receive. A
 * test places objects with the helpers of PhysicsTest, adds a Recorder to any object whose
 * contacts matter, runs some frames and then reads the log. Ground adds no Rigidbody2D, while Ball
 * and Box return theirs, from which gameObject() leads back to the object and its collider.
 */
#pragma once
// Small scenes for the physics tests: ground, balls, boxes and a component that records callbacks.
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "support/engine_fixture.h"

namespace physics_test {

using namespace engine;

struct Recorder : Component {
  struct Entry {
    std::string kind;
    // A string of its own rather than a pointer, so the entry stays readable after the other
    // object is destroyed.
    std::string other;
    Vec2 relativeVelocity;
    Vec2 normal;
    int contactCount = 0;
  };
  std::vector<Entry> log;
  int Count(const std::string& kind) const {
    int n = 0;
    // The comparison adds 0 or 1, so a log of "enter", "exit", "enter" gives Count("enter") == 2.
    for (const auto& e : log) n += e.kind == kind;
    return n;
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    // The first contact's normal is read only if there is a contact; otherwise a default Vec2 is
    // logged.
    log.push_back({"enter", c.gameObject->name(), c.relativeVelocity, c.contactCount ? c.contacts[0].normal : Vec2{},
                   c.contactCount});
  }
  void OnCollisionExit2D(const Collision2D& c) override { log.push_back({"exit", c.gameObject->name(), {}, {}, 0}); }
  void OnTriggerEnter2D(Collider2D* o) override { log.push_back({"tenter", o->gameObject()->name(), {}, {}, 0}); }
  void OnTriggerStay2D(Collider2D* o) override { log.push_back({"tstay", o->gameObject()->name(), {}, {}, 0}); }
  void OnTriggerExit2D(Collider2D* o) override { log.push_back({"texit", o->gameObject()->name(), {}, {}, 0}); }
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  GameObject* Ground(Vec2 center = {0, 0}, Vec2 size = {20, 1}, const char* name = "Ground") {
    GameObject* g = Create(name);
    g->transform()->SetPosition(center);
    g->AddComponent<BoxCollider2D>()->SetSize(size);
    return g;
  }
  Rigidbody2D* Ball(Vec2 at, float radius = 0.5f, const char* name = "Ball") {
    GameObject* b = Create(name);
    b->transform()->SetPosition(at);
    auto* rb = b->AddComponent<Rigidbody2D>();
    b->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return rb;
  }
  Rigidbody2D* Box(Vec2 at, Vec2 size, const char* name = "Box") {
    GameObject* b = Create(name);
    b->transform()->SetPosition(at);
    auto* rb = b->AddComponent<Rigidbody2D>();
    b->AddComponent<BoxCollider2D>()->SetSize(size);
    return rb;
  }
  PhysicsWorld& world() { return engine_.GetSystem<PhysicsWorld>(); }
};

}  // namespace physics_test
