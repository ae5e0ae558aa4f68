/*
 * Runs two props against physics and time: a drone that drifts at a fixed velocity and pops on a
 * hard knock, and a mole that rises, hides and knocks back what hits it. Each object is assembled
 * while inactive, activated, then driven by a collision, an impulse or a direct call. Waits are a
 * little longer than the tween or flight they cover, so the checks read a settled state unless
 * they aim at the middle of a movement.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "props/drone_behaviour.h"
#include "props/mole_controller.h"
#include "props/mole_receiver.h"
#include "props_fixture.h"

namespace props_test {
namespace {

class DroneTest : public PropsTest, public ::testing::WithParamInterface<std::pair<float, bool>> {};

// A ball dropped onto a resting drone at a chosen speed: relative speed at touch is that speed.
TEST_P(DroneTest, PopsOnlyAboveItsThreshold) {
  const auto [speed, popped] = GetParam();
  GameObject* drone = CreateInactive("Drone", {0, 0});
  drone->AddComponent<Rigidbody2D>();
  drone->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  auto* behaviour = drone->AddComponent<DroneBehaviour>();
  // Any drift of the drone would add to or take from the relative speed, and the two test speeds
  // are just 0.1 apart.
  behaviour->balloonVelocity = {0, 0};
  drone->SetActive(true);
  // The radii add up to 0.7, so the ball starts 0.05 clear of the drone and at speed 2 reaches it
  // in 0.025 seconds, well within the wait.
  GameObject* ball = CreateInactive("Ball", {0, 0.75f});
  auto* body = ball->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0.0f);
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  ball->SetActive(true);
  body->SetVelocity({0, -speed});
  // The reference reads null once the drone is destroyed, whereas the plain pointer must not be
  // used after that.
  Ref<GameObject> watch(drone);
  Seconds(0.3);
  EXPECT_EQ(watch.get() == nullptr, popped);
}

// The pair brackets the limit: exactly 2.0 must not pop the drone, 2.1 must.
INSTANTIATE_TEST_SUITE_P(Speeds, DroneTest, ::testing::Values(std::pair{2.0f, false}, std::pair{2.1f, true}));

TEST_F(PropsTest, DroneDriftsAtItsVelocityWhateverPushesIt) {
  GameObject* drone = CreateInactive("Drone");
  auto* body = drone->AddComponent<Rigidbody2D>();
  drone->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  drone->AddComponent<DroneBehaviour>()->balloonVelocity = {1, 0.5f};
  drone->SetActive(true);
  Seconds(0.5);
  // An impulse acts at once, so the old velocity is back half a second later only if the behaviour
  // keeps setting it.
  body->AddForce({0, -5000}, ForceMode2D::Impulse);
  Seconds(0.5);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().y, 0.5f, 1e-4f);
  // The test never sets the gravity scale, so the zero comes from the behaviour.
  EXPECT_FLOAT_EQ(body->gravityScale(), 0.0f);
}

class MoleTest : public PropsTest {
 protected:
  MoleController* Mole() {
    GameObject* o = CreateInactive("Mole");
    o->SetLayer(LayerMask::NameToLayer("Props"));
    o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    o->AddComponent<BoxCollider2D>()->SetSize({1, 2});
    GameObject* bodyObject = Create("Body", o->transform());
    auto* bodySprite = bodyObject->AddComponent<SpriteRenderer>();
    // A sliced sprite is sized through its size field, which is how the body grows without scaling
    // the object.
    bodySprite->drawMode = SpriteDrawMode::Sliced;
    GameObject* headObject = Create("Head", o->transform());
    auto* mole = o->AddComponent<MoleController>();
    mole->body = bodySprite;
    mole->head = headObject->AddComponent<SpriteRenderer>();
    mole->normalSprite = "SawBlade";
    mole->damagedSprite = "Skull";
    mole->collisionLayer = LayerMask::GetMask("Player");
    // Both movements last 0.5 seconds, which is why the tests wait 0.6 for one to finish. The
    // tweens run between 0 and 1 as a share of the full height, which is 2 here.
    for (SimpleTween* t : {&mole->appearanceTween, &mole->hideTween}) t->time = 0.5f;
    mole->appearanceTween.to = 1.0f;
    mole->hideTween.from = 1.0f;
    o->SetActive(true);
    return mole;
  }
  float Height(MoleController* m) { return m->body->size.y; }
};

TEST_F(MoleTest, AppearsToFullHeightAndHidesToNothing) {
  MoleController* mole = Mole();
  EXPECT_FLOAT_EQ(Height(mole), 0.0f);
  mole->ToggleMole();
  Seconds(0.6);
  EXPECT_TRUE(mole->isVisible());
  EXPECT_FLOAT_EQ(Height(mole), 2.0f);
  // The head rides on the top edge of the body, so its local height equals the body's.
  EXPECT_FLOAT_EQ(mole->head->transform()->localPosition().y, 2.0f);
  mole->ToggleMole();
  Seconds(0.6);
  EXPECT_FALSE(mole->isVisible());
  EXPECT_FLOAT_EQ(Height(mole), 0.0f);
}

TEST_F(MoleTest, HitWhileAppearingHidesAtOnceWithADamagedHeadUntilDown) {
  MoleController* mole = Mole();
  const auto normal = mole->head->sprite();
  mole->AppearMole();
  Seconds(0.2);
  // Strikes 0.2 seconds into the 0.5 second rise. The mole must count as hidden 0.1 seconds later,
  // while still going down with the damaged head; the normal sprite returns once the height is 0.
  mole->OnMoleHit({0, -1});
  Seconds(0.1);
  EXPECT_FALSE(mole->isVisible());
  EXPECT_NE(mole->head->sprite(), normal);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(Height(mole), 0.0f);
  EXPECT_EQ(mole->head->sprite(), Sprite::Find("SawBlade"));
}

TEST_F(MoleTest, KnocksBackWhatHitsItFromTheCountedLayers) {
  MoleController* mole = Mole();
  mole->AppearMole();
  Seconds(0.6);
  int knocks = 0;
  // The counted layer goes first, so its hit hides the mole and the call at the end of the pass
  // has to raise it again for the enemy.
  for (const char* layer : {"Player", "Enemy"}) {
    GameObject* hitter = CreateInactive("Hitter", {0, 3});
    hitter->SetLayer(LayerMask::NameToLayer(layer));
    auto* body = hitter->AddComponent<Rigidbody2D>();
    hitter->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    hitter->AddComponent<MoleReceiver>()->onMoleHit.Subscribe(CallbackKey::Slot(this, 7), [&knocks] { ++knocks; });
    hitter->SetActive(true);
    body->SetVelocity({0, -6});
    Seconds(0.4);
    engine::Destroy(hitter);
    // Gives the destroyed hitter a frame to go before the mole rises, so it cannot be hit twice by
    // the same body.
    Frames(1);
    if (std::string(layer) == "Player") {
      EXPECT_FALSE(mole->isVisible());
    }
    mole->AppearMole();
    Seconds(0.6);
  }
  EXPECT_EQ(knocks, 1);  // the enemy is not on the mole's layers
  EXPECT_TRUE(mole->isVisible());
}

}  // namespace
}  // namespace props_test
