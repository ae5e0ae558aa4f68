/*
 * Runs the same pile of forty bodies twice and demands identical results. RunPile builds a fresh
 * Engine on each call, steps it, and copies out each body's x, y and rotation, while the Touches
 * components append to the caller's contact list during the steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

struct Touches : Component {
  // Must be set before the first collision, since the callback writes through it unchecked.
  std::vector<std::string>* log = nullptr;
  void OnCollisionEnter2D(const Collision2D& c) override { log->push_back(name() + ">" + c.gameObject->name()); }
};

// A pile of mixed bodies falling into a box; returns every final pose and the contact order.
std::vector<float> RunPile(std::vector<std::string>& contacts) {
  Log::SetConsoleEnabled(false);
  Engine e(testing_support::TestConfig());
  GameObject* floor = GameObject::Create("Floor");
  floor->AddComponent<BoxCollider2D>()->SetSize({6, 1});
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 40; ++i) {
    GameObject* o = GameObject::Create("Body" + std::to_string(i));
    // Rows of eleven: body 12 is column 1 of row 1, at (-1.63, 1.5).
    o->transform()->SetPosition({-2.0f + 0.37f * static_cast<float>(i % 11), 1.0f + 0.5f * static_cast<float>(i / 11)});
    o->transform()->SetRotation(static_cast<float>(i * 17));
    bodies.push_back(o->AddComponent<Rigidbody2D>());
    if (i % 2) {
      o->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    } else {
      o->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.4f});
    }
    o->AddComponent<Touches>()->log = &contacts;
  }
  // Feeding the fixed step as the frame time keeps the wall clock out of the result.
  for (int i = 0; i < 150; ++i) e.Tick(e.time().fixedDeltaTime);
  std::vector<float> poses;
  for (Rigidbody2D* b : bodies) {
    poses.push_back(b->position().x);
    poses.push_back(b->position().y);
    poses.push_back(b->rotation());
  }
  Log::SetConsoleEnabled(true);
  return poses;
}

TEST(PhysicsDeterminism, SameSceneSameResults) {
  std::vector<std::string> firstContacts, secondContacts;
  std::vector<float> first = RunPile(firstContacts);
  std::vector<float> second = RunPile(secondContacts);
  // Exact float equality on purpose, as a tolerance would hide small drift.
  EXPECT_EQ(first, second);
  EXPECT_EQ(firstContacts, secondContacts);
  // Two empty logs would also compare equal, so the pile must really have collided.
  EXPECT_GT(firstContacts.size(), 40u);
}

}  // namespace
