#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include "engine/object/engine.h"
#include "engine/physics/joints.h"
#include "engine/physics/point_effector2d.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// A hanging chain of hinged links over a floor, a trigger and a magnet: everything that holds
// Box2D objects, for tearing down in every order.
void BuildChainScene(Scene&) {
  GameObject* floor = GameObject::Create("Floor");
  floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
  GameObject* sensor = GameObject::Create("Sensor");
  sensor->transform()->SetPosition({0, 2});
  auto* area = sensor->AddComponent<CircleCollider2D>();
  area->SetRadius(3);
  area->SetIsTrigger(true);
  area->SetUsedByEffector(true);
  sensor->AddComponent<PointEffector2D>()->forceMagnitude = -5;
  sensor->AddComponent<Recorder>();
  Rigidbody2D* previous = nullptr;
  for (int i = 0; i < 6; ++i) {
    GameObject* link = GameObject::Create("Link");
    link->transform()->SetPosition({0.5f * static_cast<float>(i), 6});
    auto* rb = link->AddComponent<Rigidbody2D>();
    link->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.1f});
    auto* hinge = link->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-0.25f, 0});
    hinge->SetConnectedBody(previous);
    link->AddComponent<Recorder>();
    previous = rb;
  }
}

class LifecycleTest : public PhysicsTest {
 protected:
  void SetUp() override {
    engine_.RegisterScene("Chain", BuildChainScene);
    engine_.LoadSceneImmediate("Chain");
    Frames(30);
  }
};

TEST_F(LifecycleTest, SceneReloadsAndUnloadsCleanly) {
  engine_.LoadSceneImmediate("Chain");
  Frames(30);
  engine_.LoadScene("Chain");
  Frames(30);
  // Only the chain scene's bodies are left: floor, sensor, six links and the world's anchor.
  EXPECT_EQ(world().world()->GetBodyCount(), 9);
  EXPECT_EQ(world().world()->GetJointCount(), 6);
}

TEST_F(LifecycleTest, DestroyingLinksInAnyOrderIsSafe) {
  std::vector<Rigidbody2D*> links = engine_.FindObjectsOfType<Rigidbody2D>();
  ASSERT_EQ(links.size(), 6u);
  Destroy(links[2]->gameObject());                           // the middle of the chain
  Destroy(links[0]);                                         // only the top link's body
  Destroy(links[5]->gameObject()->GetComponent<Joint2D>());  // the last hinge
  Frames(30);
  engine_.DestroyImmediate(links[3]->gameObject());
  links[4]->gameObject()->SetActive(false);
  Frames(10);
  links[4]->gameObject()->SetActive(true);
  Frames(30);
  EXPECT_TRUE(links[4]->IsAwake() || links[4]->IsSleeping());
  // No hinge is left: the top link lost its body, links 1 and 4 their connected bodies, link 5
  // its hinge, and links 2 and 3 are gone.
  EXPECT_EQ(world().world()->GetJointCount(), 0);
}

struct DestroySelfOnTrigger : Component {
  void OnTriggerEnter2D(Collider2D*) override { engine::Engine::Current().DestroyImmediate(gameObject()); }
};

TEST_F(LifecycleTest, HandlerDestroyingItsOwnObjectAtOnceIsSafe) {
  Rigidbody2D* ball = Ball({0, 8}, 0.25f, "Faller");
  ball->gameObject()->AddComponent<DestroySelfOnTrigger>();
  ball->gameObject()->AddComponent<Recorder>();
  Ref<Rigidbody2D> ref(ball);
  Frames(100);
  EXPECT_FALSE(ref.get());
}

}  // namespace
}  // namespace physics_test
