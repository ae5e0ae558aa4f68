// The thrown kunai and its thrower, in small scenes.
#include <gtest/gtest.h>

#include "core/game_actions.h"
#include "engine/assets/templates.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "player/bullet_behaviour.h"
#include "player/player_fixture.h"
#include "props/appearing_physical_object.h"
#include "props/destructible.h"
#include "props/portal_behaviour.h"

namespace {

// Counts calls from events with different signatures: Hit() fits those without an argument,
// Thrown() the one that hands over an object.
struct Counter {
  int calls = 0;
  void Hit() { ++calls; }
  void Thrown(engine::GameObject*) { ++calls; }
};

class KunaiTest : public player_test::PlayerTest {
 protected:
  KunaiTest() { GameActions::OnBulletDestroyed.Subscribe(&ended_, &Counter::Hit); }

  // The direction is normalized, so its length does not matter: {15, 20} flies like {0.6, 0.8}. A
  // zero direction leaves the kunai hanging. Returns null when the template or its component is
  // missing; callers hold the result in a Ref when the kunai may be destroyed while frames run.
  BulletBehaviour* Throw(engine::Vec2 from, engine::Vec2 direction) {
    engine::GameObject* o = engine::Templates::Instantiate("Characters/Kunai", nullptr, from);
    auto* kunai = o ? o->GetComponent<BulletBehaviour>() : nullptr;
    if (kunai) kunai->Shoot(direction.Normalized());
    return kunai;
  }
  // The Kunais character standing on a floor, its throws counted in shots_.
  engine::GameObject* StandingThrower() {
    Surface("Floor", {0, -10.5f}, {20, 1});
    engine::GameObject* thrower =
        engine::Templates::Instantiate("Characters/KunaisCharacter", nullptr, engine::Vec2{-3, -9.95f});
    GameActions::OnPlayerShoot.Subscribe(&shots_, &Counter::Thrown);
    // The thrower starts 0.05 above the floor's top at -10; these frames let it settle before a
    // test reads where it stands.
    Frames(30);
    return thrower;
  }

  Counter ended_;
  // Stays at zero unless StandingThrower() was called, since the subscription is made there.
  Counter shots_;
};

TEST_F(KunaiTest, SticksIntoWoodAStepDeepAndVanishesOnStoneBothLeavingTheCountAtContact) {
  engine::GameObject* wood = Surface("Wood", {5, 0}, {1, 6});
  wood->SetTag("Wood");
  Surface("Stone", {-5, 0}, {1, 6});
  // The two kunai fly at heights 1 and -1 in opposite directions, so they do not meet.
  BulletBehaviour* stuck = Throw({0, 1}, {1, 0});
  engine::Ref<BulletBehaviour> broken(Throw({0, -1}, {-1, 0}));
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 2);
  // Half a second at 25 units a second is 12.5 units, more than enough for both to reach their
  // walls about 4 units away.
  Frames(25);
  ASSERT_TRUE(stuck);
  EXPECT_FALSE(stuck->IsActive());
  EXPECT_EQ(stuck->transform()->parent(), wood->transform());
  // The wood's face is at x = 4.5; the kunai's box reaches 0.4 ahead of its centre.
  EXPECT_NEAR(stuck->transform()->position().x, 4.5f - 0.4f + 0.2f, 0.15f);
  // Both have left the count although the stuck one still exists: contact ends a flight, not the
  // removal of the object.
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 0);
  EXPECT_EQ(ended_.calls, 2);
  EXPECT_FALSE(broken) << "the kunai that hit stone is gone";
  // Destroying the stuck kunai later counts nothing more.
  engine::Destroy(stuck->gameObject());
  Frames(1);
  EXPECT_EQ(ended_.calls, 2);
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 0);
}

TEST_F(KunaiTest, AtContactItIsPushedExactlyTheStepDeepAlongItsFlight) {
  struct Case {
    const char* tag;
    bool sticks;
  };
  for (Case c : {Case{"Wood", true}, Case{"Untagged", false}}) {
    engine::GameObject* surface = Surface("Surface", {20, 0}, {1, 1});
    surface->SetTag(c.tag);
    // The 3-4-5 triangle gives (0.6, 0.8), so a step of 0.2 along the flight moves the kunai by
    // (0.12, 0.16).
    const engine::Vec2 flight = engine::Vec2{3, 4}.Normalized();
    engine::Ref<BulletBehaviour> kunai(Throw({1, 1}, flight));
    ASSERT_TRUE(kunai);
    const engine::Vec2 before = kunai->physicalBody->position();
    // The hit is built by hand and the surface stands far off at x = 20, so the kunai's position
    // changes through this call alone and not through a real collision.
    engine::Collision2D hit;
    hit.collider = surface->GetComponent<engine::Collider2D>();
    hit.gameObject = surface;
    hit.contacts[0].point = before;
    hit.contacts[0].normal = -flight;
    hit.contactCount = 1;
    kunai->OnCollisionEnter2D(hit);
    kunai->OnCollisionEnter2D(hit);  // a second contact of the same hit changes nothing
    EXPECT_EQ(ended_.calls, 1) << c.tag;
    // Everything up to the next frame is checked while the kunai still exists in both cases; the
    // one that does not stick is gone only after that frame.
    const engine::Vec2 moved = kunai->transform()->position() - before;
    EXPECT_NEAR(moved.x, 0.2f * flight.x, 1e-4f) << c.tag;
    EXPECT_NEAR(moved.y, 0.2f * flight.y, 1e-4f) << c.tag;
    EXPECT_FALSE(kunai->IsActive());
    EXPECT_FALSE(kunai->bodyCollider->enabled());
    Frames(1);
    EXPECT_EQ(static_cast<bool>(kunai), c.sticks) << c.tag;
    if (c.sticks) {
      EXPECT_EQ(kunai->transform()->parent(), surface->transform());
    }
    Fresh();
    ended_.calls = 0;
    // The fixture's constructor ran once for the whole test, so the counter has to be hooked up
    // again for the scene made by Fresh().
    GameActions::OnBulletDestroyed.Subscribe(&ended_, &Counter::Hit);
  }
}

TEST_F(KunaiTest, FlyingOutOfTheAreaEndsItOnce) {
  Throw({0, 0}, {0, 1});
  // 120 frames at 25 units a second would carry it 60 units, well past the upper bound of the
  // area.
  Frames(120);
  EXPECT_EQ(ended_.calls, 1);
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 0);
}

TEST_F(KunaiTest, KeepsItsSpeedWhateverPushesIt) {
  BulletBehaviour* kunai = Throw({0, 0}, {1, 0});
  ASSERT_TRUE(kunai);
  Frames(1);
  kunai->physicalBody->AddForce({0, 400}, engine::ForceMode2D::Impulse);
  Frames(2);
  // The sideways push may turn the flight but not speed it up: the length returns to BULLET_SPEED
  // while the upward part stays.
  EXPECT_NEAR(kunai->physicalBody->velocity().Length(), BulletBehaviour::BULLET_SPEED, 0.01f);
  EXPECT_GT(kunai->physicalBody->velocity().y, 0.0f);
}

TEST_F(KunaiTest, ATeleportKeepsTheVerticalPartAndTurnsOnlyTheHorizontal) {
  struct Case {
    engine::Vec2 flight, exit, expected;
  };
  // The exit's horizontal sign replaces the kunai's own. An exit facing straight up has no
  // horizontal part and counts as facing right, so -15 becomes 15 in the last case while -20 is
  // kept.
  for (Case c : {Case{{15, 20}, {-1, 0}, {-15, 20}}, Case{{15, 20}, {1, 0}, {15, 20}},
                 Case{{-15, -20}, {0, 1}, {15, -20}}}) {
    BulletBehaviour* kunai = Throw({0, 0}, c.flight);
    ASSERT_TRUE(kunai);
    kunai->OnTeleportation({2, 3}, c.exit);
    EXPECT_NEAR(kunai->physicalBody->velocity().x, c.expected.x, 1e-3f);
    EXPECT_NEAR(kunai->physicalBody->velocity().y, c.expected.y, 1e-3f);
    // The stored direction must follow the new velocity; dividing by the speed of 25 gives ±0.6
    // here.
    EXPECT_NEAR(kunai->shootDirection.x, c.expected.x / 25.0f, 1e-3f);
    EXPECT_EQ(kunai->physicalBody->position(), (engine::Vec2{2, 3}));
    engine::Destroy(kunai->gameObject());
    Frames(1);
  }
}

TEST_F(KunaiTest, APortalPairSendsItOnFromTheExitTheWayTheExitFaces) {
  engine::GameObject* in = engine::Templates::Instantiate("Props/Portal", nullptr, {3, 0});
  engine::GameObject* out = engine::Templates::Instantiate("Props/Portal", nullptr, {-3, 5});
  out->transform()->SetRotation(180);  // faces left
  // Only the entrance is given a partner here, as the kunai makes the trip one way.
  in->GetComponent<PortalBehaviour>()->otherPortal = out->GetComponent<PortalBehaviour>();
  Frames(10);  // portals rest for their delay at level start
  BulletBehaviour* kunai = Throw({0, 0}, {1, 0});
  ASSERT_TRUE(kunai);
  // Ten frames cover about 5 units: roughly 3 to the entrance and the rest leftwards from the exit
  // at (-3, 5).
  Frames(10);
  EXPECT_LT(kunai->physicalBody->velocity().x, 0.0f);
  EXPECT_NEAR(kunai->physicalBody->position().y, 5.0f, 0.1f);
  EXPECT_LT(kunai->physicalBody->position().x, -3.0f);
}

TEST_F(KunaiTest, ComingLooseFromItsSurfaceItFallsThroughEverything) {
  engine::GameObject* wood = Surface("Wood", {3, 0}, {1, 6});
  wood->SetTag("Wood");
  Surface("Floor", {0, -6}, {20, 1});
  BulletBehaviour* kunai = Throw({0, 0}, {1, 0});
  Frames(10);
  ASSERT_TRUE(kunai && !kunai->IsActive());
  const float stuckAt = kunai->transform()->position().y;
  // Called directly here; the next test reaches the same state through a vanishing platform.
  kunai->Detach(false);
  Frames(100);
  EXPECT_EQ(kunai->transform()->parent(), nullptr);
  EXPECT_FALSE(kunai->enabled());
  // The floor spans -6.5 to -5.5, so a kunai below -6.5 has passed right through it.
  EXPECT_LT(kunai->transform()->position().y, -6.5f) << "it fell through the floor, from " << stuckAt;
  EXPECT_EQ(ended_.calls, 1);
  // The Ref is taken while the kunai still exists, since the raw pointer is no use after its
  // removal. The wait spans the whole loose lifetime on top of the 100 frames already run.
  engine::Ref<BulletBehaviour> loose(kunai);
  Frames(static_cast<int>(BulletBehaviour::LOOSE_LIFETIME / 0.02f));
  EXPECT_FALSE(loose) << "the loose kunai is removed once out of sight";
  // Sticking was the single end of the flight; coming loose and being removed add nothing.
  EXPECT_EQ(ended_.calls, 1);
}

TEST_F(KunaiTest, AKunaiStuckInAnAppearingPlatformFallsWhenThePlatformVanishes) {
  Surface("Floor", {0, -6}, {20, 1});
  engine::GameObject* platform = engine::Templates::Instantiate("Props/AppearingPlatform", nullptr, {0, 3});
  ASSERT_TRUE(platform);
  platform->SetTag("Wood");
  auto* appearing = platform->GetComponent<AppearingPhysicalObject>();
  BulletBehaviour* kunai = Throw({0, 0}, {0, 1});
  Frames(10);
  ASSERT_TRUE(kunai && kunai->transform()->parent() == platform->transform()) << "stuck in the platform";
  Frames(20);
  EXPECT_GT(kunai->transform()->position().y, 2.5f) << "it stays while the platform stays";

  // Nothing here touches the kunai: it has to learn of the change from the platform and detach
  // itself.
  appearing->SetAppear(false);
  Frames(120);
  EXPECT_EQ(kunai->transform()->parent(), nullptr);
  EXPECT_FALSE(kunai->enabled());
  EXPECT_LT(kunai->transform()->position().y, -6.5f) << "it fell through the floor";
  // Once loose it no longer listens: the platform coming back leaves it be.
  const float fallen = kunai->transform()->position().y;
  appearing->SetAppear(true);
  Frames(1);
  // One frame is enough to see it lower still, so the returning platform neither caught it nor
  // took it back as a child.
  EXPECT_LT(kunai->transform()->position().y, fallen);
  EXPECT_EQ(ended_.calls, 1);
}

TEST_F(KunaiTest, APlatformChangingAfterItsKunaiIsGoneIsHarmless) {
  engine::GameObject* platform = engine::Templates::Instantiate("Props/AppearingPlatform", nullptr, {0, 3});
  ASSERT_TRUE(platform);
  platform->SetTag("Wood");
  BulletBehaviour* kunai = Throw({0, 0}, {0, 1});
  Frames(10);
  ASSERT_TRUE(kunai);
  kunai->transform()->SetParent(nullptr, true);  // off the platform, so only the kunai goes
  engine::Destroy(kunai->gameObject());
  Frames(1);
  // The kunai subscribed to this platform when it stuck, so a subscription outliving it would be
  // called here on a destroyed object.
  platform->GetComponent<AppearingPhysicalObject>()->ToggleAppear();
  Frames(1);
  // The one call comes from the contact with the platform.
  EXPECT_EQ(ended_.calls, 1);
}

TEST_F(KunaiTest, TheThrowerThrowsFromItsShoulderAndNeverDashes) {
  Surface("Wall", {0, 4}, {20, 1});  // a dash upward would end here
  engine::GameObject* thrower = StandingThrower();
  ASSERT_TRUE(thrower);
  const engine::Vec2 standing = thrower->transform()->position();
  Press({-3, 2});
  Frames(3);
  Release({-3, 2});
  // In ten frames the kunai rises about 5 units, still well below the wall's lower face at 3.5, so
  // it is in flight when the counts are read.
  Frames(10);
  EXPECT_EQ(shots_.calls, 1);
  EXPECT_NEAR(thrower->transform()->position().x, standing.x, 0.01f);
  EXPECT_NEAR(thrower->transform()->position().y, standing.y, 0.05f);
  engine::GameObject* container = engine::GameObject::Find("Bullets_Container");
  ASSERT_TRUE(container);
  EXPECT_EQ(ended_.calls, 0);
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 1) << "the kunai is on its way up";
}

TEST_F(KunaiTest, AReleaseOnTheShoulderThrowsNothingAndSpendsNoThrow) {
  ASSERT_TRUE(StandingThrower());
  // Pressing and releasing exactly on the point the throw starts from leaves no direction to aim
  // in.
  const engine::Vec2 shoulder = engine::GameObject::Find("ShootPoint")->transform()->position();
  Press(shoulder);
  Release(shoulder);
  Frames(5);
  EXPECT_EQ(shots_.calls, 0);
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 0) << "no kunai hangs in the air counted as flying";
  EXPECT_TRUE(engine::GameObject::Find("RefusedPuff")) << "the refusal shows";
}

TEST_F(KunaiTest, EachStepItStrikesWhatItOverlapsUpToTenAtATime) {
  // Twelve small bodies the kunai passes through (enemies' layer), all under it at once.
  struct Victim {
    int hits = 0;
    // Ignores other causes, so the total counts kunai strikes alone.
    void Hit(DeathCause cause) { hits += cause == DeathCause::KUNAI ? 1 : 0; }
  };
  // Sized once and never grown: the subscriptions keep the addresses of its elements, which a
  // reallocation would invalidate.
  std::vector<Victim> victims(12);
  for (size_t i = 0; i < victims.size(); ++i) {
    // The centres run from -0.3 to 0.25 in steps of 0.05, close enough together to lie under the
    // kunai at once.
    engine::GameObject* o = Surface("Body", {0.0f, -0.3f + 0.05f * static_cast<float>(i)}, {0.1f, 0.1f}, 0.0f, "Enemy");
    o->AddComponent<Destructible>()->onDeath.Subscribe(&victims[i], &Victim::Hit);
  }
  BulletBehaviour* kunai = Throw({0, 0}, {0, 0});  // hanging still, so the same bodies stay under it
  ASSERT_TRUE(kunai);
  auto total = [&victims] {
    int n = 0;
    for (const Victim& v : victims) n += v.hits;
    return n;
  };
  Frames(1);
  // Ten strikes among twelve bodies: the two beyond the slots are left out in this step. The total
  // does not say which ones, and the test does not depend on it.
  EXPECT_EQ(total(), BulletBehaviour::OVERLAP_SLOTS);
  Frames(1);
  EXPECT_EQ(total(), 2 * BulletBehaviour::OVERLAP_SLOTS) << "a body that stays overlapped is struck again";
}

TEST_F(KunaiTest, TheThrowerDiesThroughItsPlayerController) {
  engine::GameObject* thrower = StandingThrower();
  ASSERT_TRUE(thrower);
  Counter deaths;
  GameActions::OnPlayerDead.Subscribe(&deaths, &Counter::Hit);
  // Goes in through the same Destructible entry as in the ordinary character's tests and must come
  // out as one OnPlayerDead.
  Destructible::FindOn(thrower)->CallDestruction(DeathCause::SAW);
  Frames(5);
  EXPECT_EQ(deaths.calls, 1);
}

// The horizontal bound is the orthographic size itself, and the vertical one is that size divided
// by the aspect: 16.2 / 0.5625 = 28.8. The points lie 0.1 to either side of these bounds.
TEST_F(KunaiTest, OutOfTheAreaUsesTheVisibleRectangleEnlargedByTheAspect) {
  // Orthographic size 16.2 at a 9:16 screen: x beyond 16.2, y beyond 28.8.
  EXPECT_FALSE(BulletBehaviour::IsOutOfBounds({16.1f, 28.7f}, 16.2f, 0.5625f));
  EXPECT_TRUE(BulletBehaviour::IsOutOfBounds({16.3f, 0}, 16.2f, 0.5625f));
  EXPECT_TRUE(BulletBehaviour::IsOutOfBounds({0, -28.9f}, 16.2f, 0.5625f));
}

}  // namespace
