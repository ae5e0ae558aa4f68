/*
 * Kills a spawned player character in several ways and checks what gets reported, when, and what
 * becomes of the body. The fixture's Player() builds a floor and a character and wires the
 * counters; a test then sends a cause through Destructible::CallDestruction, calls CrushDeath or
 * moves the body out of the play area. Two signals are told apart: OnPlayerDead, counted in
 * playerDead_ and timed in deadAt_, and the character's own onDead, whose causes pile up in
 * causes_. Player() has to come first, because Victim() reaches the character through object_.
 */
#include <gtest/gtest.h>

#include "enemies/ragdoll_2d.h"
#include "engine/time/time.h"
#include "player/player_death_manager.h"
#include "player_fixture.h"
#include "props/destructible.h"
#include "skins/character_skin.h"

using engine::Vec2;

namespace player_test {
namespace {

class DeathTest : public PlayerTest {
 protected:
  // The default feet height is the floor's top: centre -10.5 plus half of the height 1 gives -10.
  // Returns null, with a failure already recorded, when no character was made.
  PlayerDeathManager* Player(Vec2 feet = {0, -10}) {
    Surface("Floor", {0, -10.5f}, {20, 1});
    PlayerController* pc = Character(feet);
    EXPECT_NE(pc, nullptr);
    if (!pc) return nullptr;
    object_ = pc->gameObject();
    GameActions::OnPlayerDead.Subscribe(engine::CallbackKey::Slot(this, 1), [this] {
      ++playerDead_;
      deadAt_ = engine::Time::time();
    });
    auto* death = object_->GetComponent<PlayerDeathManager>();
    death->onDead.Subscribe(engine::CallbackKey::Slot(this, 2), [this](DeathCause c) { causes_.push_back(c); });
    return death;
  }
  Destructible* Victim() { return Destructible::FindOn(object_.get()); }
  Ragdoll2D* Ragdoll(PlayerDeathManager* d) { return d->FindRagdoll(); }

  // A Ref, so it turns false once the character is destroyed; the tests of the play area rely on
  // that.
  engine::Ref<engine::GameObject> object_;
  int playerDead_ = 0;
  float deadAt_ = -1.0f;
  std::vector<DeathCause> causes_;
};

TEST_F(DeathTest, EachHazardKillsOnceThroughTheTemplatesTable) {
  struct Case {
    DeathCause sent;
    DeathCause reported;
  };
  const Case cases[] = {{DeathCause::SAW, DeathCause::SAW},
                        {DeathCause::SPIKES, DeathCause::SPIKES},
                        {DeathCause::LASER, DeathCause::LASER},
                        {DeathCause::EXPLOSION, DeathCause::COLLISION},  // the fallback row
                        {DeathCause::KATANA, DeathCause::COLLISION}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.sent));
    PlayerDeathManager* death = Player();
    ASSERT_NE(death, nullptr);
    std::vector<bool> inputs;
    GameActions::OnInputEnableChanged.Subscribe(engine::CallbackKey::Slot(this, 3),
                                                [&](bool e) { inputs.push_back(e); });
    Victim()->CallDestruction(c.sent);
    EXPECT_EQ(playerDead_, 1);
    EXPECT_TRUE(death->isDead);
    EXPECT_EQ(causes_, std::vector<DeathCause>{c.reported});
    EXPECT_EQ(inputs, std::vector<bool>{false});
    ASSERT_NE(Ragdoll(death), nullptr);
    EXPECT_TRUE(Ragdoll(death)->ragdollEnabled);
    auto* pc = object_->GetComponent<PlayerController>();
    EXPECT_FALSE(pc->StaticCollider->activeSelf());
    EXPECT_FALSE(pc->DynamicCollider->activeSelf());
    // The limbs fall as a ragdoll.
    Vec2 head = Ragdoll(death)->ragdollBones.front()->transform()->position();
    Frames(30);
    EXPECT_LT(Ragdoll(death)->ragdollBones.front()->transform()->position().y, head.y + 0.01f);
    Fresh();
    // The counters belong to the fixture and outlive the pass, so they go back to zero or the next
    // hazard would read 2 deaths.
    playerDead_ = 0;
    causes_.clear();
  }
}

TEST_F(DeathTest, ASecondLethalTouchAfterDeathOnlyChangesTheLook) {
  PlayerDeathManager* death = Player();
  Victim()->CallDestruction(DeathCause::LASER);
  Frames(10);
  // No frame runs between this reading and the last check, so physics cannot alter the velocity
  // and exact equality is a fair test.
  Vec2 v = Ragdoll(death)->Velocity();
  Victim()->CallDestruction(DeathCause::SAW);
  Victim()->CallDestruction(DeathCause::TAZER);
  EXPECT_EQ(playerDead_, 1);
  EXPECT_EQ(causes_, (std::vector<DeathCause>{DeathCause::LASER, DeathCause::SAW, DeathCause::TAZER}));
  EXPECT_FALSE(death->IsDying());
  EXPECT_EQ(Ragdoll(death)->Velocity(), v);  // no second launch
}

TEST_F(DeathTest, TheShockFreezesTheCharacterForASecondBeforeTheDeathIsReported) {
  PlayerDeathManager* death = Player();
  float start = engine::Time::time();
  Victim()->CallDestruction(DeathCause::TAZER);
  EXPECT_EQ(causes_, std::vector<DeathCause>{DeathCause::TAZER});
  EXPECT_TRUE(death->IsDying());
  // The arc keeps touching: the shock is not started over.
  for (int i = 0; i < 25; ++i) {
    // At 0.02 s a frame the 25 touches fill half a second. Were the shock restarted by them, death
    // would come near 1.5 s and miss the 1.0 ± 0.05 window below.
    Victim()->CallDestruction(DeathCause::TAZER);
    Frames(1);
  }
  EXPECT_EQ(playerDead_, 0);
  EXPECT_FALSE(object_->GetComponent<engine::Rigidbody2D>()->simulated());
  while (playerDead_ == 0 && engine::Time::time() - start < 3.0f) Frames(1);
  EXPECT_EQ(playerDead_, 1);
  EXPECT_NEAR(deadAt_ - start, 1.0f, 0.05f);
  EXPECT_TRUE(object_->GetComponent<engine::Rigidbody2D>()->simulated());
  EXPECT_TRUE(Ragdoll(death)->ragdollEnabled);
  Frames(5);
  EXPECT_EQ(object_->transform()->Find("TazerSparks"), nullptr);
}

TEST_F(DeathTest, TheCrushHoldsTheCharacterInTheHandForOneAndAHalfSeconds) {
  PlayerDeathManager* death = Player();
  engine::GameObject* hand = engine::GameObject::Create("Hand");
  hand->transform()->SetPosition({2, 0});
  float start = engine::Time::time();
  death->CrushDeath(hand->transform());
  EXPECT_EQ(object_->transform()->parent(), hand->transform());
  // With the hand at (2, 0) this offset puts the character at (2, -3) in the world, hence the x of
  // 2 expected after the wait.
  EXPECT_EQ(object_->transform()->localPosition(), (Vec2{0, -3}));
  // 60 frames are 1.2 s, still short of the 1.5 s hold.
  Frames(60);
  EXPECT_EQ(playerDead_, 0);
  EXPECT_NEAR(object_->transform()->position().x, 2.0f, 1e-3f);
  while (playerDead_ == 0 && engine::Time::time() - start < 3.0f) Frames(1);
  EXPECT_NEAR(deadAt_ - start, 1.5f, 0.05f);
  // A crush raises OnPlayerDead without going through onDead, so no cause is recorded.
  EXPECT_TRUE(causes_.empty());
  EXPECT_NE(object_->transform()->parent(), hand->transform());  // the body falls out of the hand
}

TEST_F(DeathTest, LeavingThePlayAreaAliveKillsAtOnceWithoutARagdoll) {
  PlayerDeathManager* death = Player();
  // Starts as true so that the false expected below can come only from the callback having run.
  bool ragdollAtDeath = true;
  // The ragdoll is sampled inside the callback because the character is gone two frames later and
  // `death` can no longer be followed.
  GameActions::OnPlayerDead.Subscribe(engine::CallbackKey::Slot(this, 4),
                                      [&] { ragdollAtDeath = Ragdoll(death)->ragdollEnabled; });
  // The area reaches down to 1.5 × 16.2 = 24.3 below the centre, so -30 is outside it.
  object_->GetComponent<engine::Rigidbody2D>()->SetPosition({0, -30});
  Frames(2);
  EXPECT_EQ(playerDead_, 1);
  EXPECT_FALSE(ragdollAtDeath);
  EXPECT_FALSE(object_);
}

TEST_F(DeathTest, ADeadBodyFallingOutOfTheAreaIsRemovedWithoutASecondReport) {
  PlayerDeathManager* death = Player({0, 5});
  ASSERT_NE(death, nullptr);
  engine::GameObject* floor = engine::GameObject::Find("Floor");
  Victim()->CallDestruction(DeathCause::SAW);
  // Without its floor the dead body can drop out of the area; the loop below gives it at most 400
  // frames.
  floor->SetActive(false);
  for (int i = 0; i < 400 && object_; ++i) Frames(1);
  EXPECT_FALSE(object_);
  EXPECT_EQ(playerDead_, 1);
}

TEST_F(DeathTest, TheAreaIsOneAndAHalfCameraHalfSizes) {
  PlayerDeathManager* death = Player();
  // h is 24.3; with an aspect of 0.5625, w would be about 13.67. The cases sit 0.1 to either side
  // of these edges.
  const float h = 1.5f * 16.2f, w = h * camera_->aspect();
  struct Case {
    Vec2 at;
    bool outside;
  };
  const Case cases[] = {{{w - 0.1f, 0}, false},
                        {{w + 0.1f, 0}, true},
                        {{0, -h + 0.1f}, false},
                        {{0, h + 0.1f}, true},
                        {{-w - 0.1f, 0}, true}};
  for (const Case& c : cases) {
    // No frame runs between the cases, so the character is not killed for standing outside and one
    // character serves them all.
    object_->transform()->SetPosition(c.at);
    EXPECT_EQ(death->IsOutsideArea(), c.outside) << c.at.x << ", " << c.at.y;
  }
}

}  // namespace
}  // namespace player_test
