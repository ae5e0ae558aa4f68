/*
 * Checks how default enemies, huggers and hostages react to falls, weapons, blasts, shocks, a
 * player's aim and a player's death. Most tests spawn an NPC from its template, wait out the grace
 * period in which hits do not kill, then deliver a cause through Destructible::CallDestruction or
 * call the behaviour directly. Results are read from the NPC's dead flag, its skin and animation
 * state, and the fixture's event counters. Hostages report their death through an event of their
 * own, so they are counted apart from enemies.
 */
#include <algorithm>

#include "enemies/default_enemy.h"
#include "enemies/enemy_skin.h"
#include "enemies/hostage_bubble.h"
#include "enemies/hostage_enemy.h"
#include "enemies/hugger_enemy.h"
#include "enemies/ragdoll_2d.h"
#include "enemies_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/shapes.h"
#include "engine/render/animator.h"
#include "engine/render/text_mesh.h"
#include "player/direction_input.h"
#include "player/main_character.h"
#include "props/destructible.h"

using engine::Vec2;

namespace {

// A contact as the enemy would receive it from the ground below.
engine::Collision2D GroundHit(engine::GameObject* ground, float speed) {
  // The contact point at y = -10 matches the fixture's floor, whose centre is at -10.5 and whose
  // height is 1. The normal points up, from the ground into the enemy. A ground object without a
  // collider leaves c.collider null.
  engine::Collision2D c;
  c.gameObject = ground;
  c.collider = ground->GetComponent<engine::Collider2D>();
  c.contactCount = 1;
  c.contacts[0].point = {0, -10};
  c.contacts[0].normal = {0, 1};
  c.relativeVelocity = {0, speed};
  return c;
}

class EnemyKindsTest : public EnemiesTest {};

// The contact is handed over directly because a simulated fall could not hit an exact speed. The
// limit is inclusive: 3.99 spares the enemy and 4.0 kills it.
TEST_F(EnemyKindsTest, AHitAtTheThresholdSpeedKillsAndJustBelowItDoesNot) {
  MakeFloor();
  engine::GameObject* floor = engine::GameObject::Find("Floor");
  struct Case {
    float speed;
    bool dies;
  };
  for (Case c : {Case{3.99f, false}, Case{4.0f, true}, Case{9.0f, true}}) {
    SCOPED_TRACE(c.speed);
    NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
    npc->gameObject()->GetComponent<DefaultEnemy>()->OnCollisionEnter2D(GroundHit(floor, c.speed));
    EXPECT_EQ(npc->isDead, c.dies);
    if (c.dies) {
      EXPECT_EQ(npc->enemySkin->currentSkin(), EnemyAtlasType::Beaten);
    }
    // Each speed gets a fresh enemy; the frame lets the destruction finish before the next one is
    // spawned on the same spot.
    engine::Destroy(npc->gameObject());
    Frames(1);
  }
}

TEST_F(EnemyKindsTest, AnEnemyDroppedFromHighDiesOnLandingAndOneStandingLives) {
  MakeFloor();
  NPCEntity* standing = Spawn("Enemies/DefaultEnemy", {-3, -10});
  // Starts 8 units above the floor's top, while the other enemy is placed right on it. Both are
  // within the floor's 30 units of width.
  NPCEntity* dropped = Spawn("Enemies/DefaultEnemy", {3, -2});
  Seconds(2.0);
  EXPECT_FALSE(standing->isDead);
  EXPECT_TRUE(dropped->isDead);
  EXPECT_EQ(dropped->enemySkin->currentSkin(), EnemyAtlasType::Beaten);
  // Equality with a one-element list also rules out a second death event for the same landing.
  EXPECT_EQ(died, std::vector<NPCEntity*>{dropped});
}

TEST_F(EnemyKindsTest, ContactsWithIgnoredLayersNeverKill) {
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
  engine::GameObject* player = engine::GameObject::Create("Player");
  player->SetLayer(engine::LayerMask::NameToLayer("Player"));
  // Five times the speed that kills, so only the layer can be what spares the enemy.
  npc->gameObject()->GetComponent<DefaultEnemy>()->OnCollisionEnter2D(GroundHit(player, 20.0f));
  EXPECT_FALSE(npc->isDead);
}

// Only the laser burns; blades and the saw leave the beaten look. The look is read at once, but
// the Destructible goes only after a frame, which is why the test steps one before looking for it.
TEST_F(EnemyKindsTest, EachCauseGivesADefaultEnemyItsLookOnce) {
  struct Case {
    DeathCause cause;
    EnemyAtlasType look;
  };
  for (Case c : {Case{DeathCause::KATANA, EnemyAtlasType::Beaten}, Case{DeathCause::KUNAI, EnemyAtlasType::Beaten},
                 Case{DeathCause::SAW, EnemyAtlasType::Beaten}, Case{DeathCause::LASER, EnemyAtlasType::Burned}}) {
    SCOPED_TRACE(static_cast<int>(c.cause));
    NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
    auto* destructible = npc->gameObject()->GetComponent<Destructible>();
    destructible->CallDestruction(c.cause);
    EXPECT_TRUE(npc->isDead);
    EXPECT_EQ(npc->enemySkin->currentSkin(), c.look);
    Frames(1);
    EXPECT_EQ(npc->gameObject()->GetComponent<Destructible>(), nullptr) << "later causes are not routed";
    engine::Destroy(npc->gameObject());
    Frames(1);
  }
  // The list now holds pointers to destroyed enemies, so only its size may be read.
  EXPECT_EQ(died.size(), 4u);
}

TEST_F(EnemyKindsTest, AHitWithinTheGracePeriodKeepsTheDestructibleForALaterOne) {
  // With false, Spawn lets one frame pass instead of 15, which leaves the enemy inside its grace
  // period.
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10}, false);
  npc->gameObject()->GetComponent<Destructible>()->CallDestruction(DeathCause::KATANA);
  Frames(1);
  ASSERT_FALSE(npc->isDead);
  auto* destructible = npc->gameObject()->GetComponent<Destructible>();
  ASSERT_NE(destructible, nullptr);
  // Brings the enemy's age to 1 + 1 + 14 = 16 frames, past the 15 that Spawn uses as the end of
  // the grace period.
  Frames(14);
  destructible->CallDestruction(DeathCause::KATANA);
  EXPECT_TRUE(npc->isDead);
}

TEST_F(EnemyKindsTest, AKunaiRunsTheHuggersDefaultReaction) {
  NPCEntity* hugger = Spawn("Enemies/Hugger", {0, -10});
  hugger->gameObject()->GetComponent<Destructible>()->CallDestruction(DeathCause::KUNAI);
  EXPECT_TRUE(hugger->isDead);
  EXPECT_EQ(hugger->enemySkin->currentSkin(), EnemyAtlasType::Beaten);
}

// The katana makes the hugger attack instead of dying. Its Destructible has to survive the frame,
// or later causes could no longer reach it.
TEST_F(EnemyKindsTest, AKatanaDoesNotCutAHuggerItAttacks) {
  NPCEntity* hugger = Spawn("Enemies/Hugger", {0, -10});
  hugger->gameObject()->GetComponent<Destructible>()->CallDestruction(DeathCause::KATANA);
  Frames(1);
  EXPECT_FALSE(hugger->isDead);
  EXPECT_NE(hugger->gameObject()->GetComponent<Destructible>(), nullptr);
  EXPECT_EQ(hugger->gameObject()->GetComponent<engine::Animator>()->currentStateName(), "anim_hugger_standingAttack");
}

TEST_F(EnemyKindsTest, LivingEnemiesCheerWhenThePlayerDies) {
  NPCEntity* guard = Spawn("Enemies/DefaultEnemy", {-3, -10});
  NPCEntity* hugger = Spawn("Enemies/Hugger", {3, -10});
  GameActions::OnPlayerDead.Raise();
  std::string guardState = guard->gameObject()->GetComponent<engine::Animator>()->currentStateName();
  // A default enemy has two victory animations and may play either, so both pass. The hugger has
  // one, so its name is compared exactly.
  EXPECT_TRUE(guardState == "anim_enemy_standingVictory1" || guardState == "anim_enemy_standingVictory2") << guardState;
  EXPECT_EQ(hugger->gameObject()->GetComponent<engine::Animator>()->currentStateName(), "anim_hugger_standingVictory");
}

TEST_F(EnemyKindsTest, AHostagesDeathLosesTheLevelOnce) {
  NPCEntity* hostage = Spawn("Enemies/Hostage", {0, -10});
  auto* destructible = hostage->gameObject()->GetComponent<Destructible>();
  destructible->CallDestruction(DeathCause::KATANA);
  EXPECT_TRUE(hostage->isDead);
  EXPECT_EQ(hostageDeaths, 1);
  // No frame passes between the three causes, so the hostage itself must remember that its death
  // was already reported.
  destructible->CallDestruction(DeathCause::SAW);
  hostage->gameObject()->GetComponent<HostageEnemy>()->OnExplosionDeath({5, 5});
  EXPECT_EQ(hostageDeaths, 1);
  EXPECT_TRUE(died.empty()) << "a hostage is no enemy";
}

TEST_F(EnemyKindsTest, AHostageKilledByABlastSwitchesOffItsExtraColliders) {
  NPCEntity* hostage = Spawn("Enemies/Hostage", {0, -10});
  auto* extra = engine::GameObject::Create("Extra", hostage->transform())->AddComponent<engine::BoxCollider2D>();
  auto* behaviour = hostage->gameObject()->GetComponent<HostageEnemy>();
  // The collider sits on a child object and is switched off because it is in this list; the blast
  // handler is what works through the list.
  behaviour->additionalCollsToDisable.emplace_back(extra);
  behaviour->OnExplosionDeath({3, 4});
  EXPECT_EQ(hostageDeaths, 1);
  EXPECT_FALSE(extra->enabled());
  EXPECT_EQ(hostage->enemySkin->currentSkin(), EnemyAtlasType::Burned);
}

TEST_F(EnemyKindsTest, AHostageHitInItsGracePeriodLivesAndTheLevelGoesOn) {
  NPCEntity* hostage = Spawn("Enemies/Hostage", {0, -10}, false);
  hostage->gameObject()->GetComponent<Destructible>()->CallDestruction(DeathCause::KATANA);
  EXPECT_FALSE(hostage->isDead);
  // The loss of the level depends on the death being accepted, not on the hit arriving.
  EXPECT_EQ(hostageDeaths, 0);
}

// The level is lost as the shock begins, while isDead is still false, and the hostage dies within
// the next 60 frames. Code that waits for isDead would learn of the loss too late.
TEST_F(EnemyKindsTest, AShockedHostageLosesTheLevelWhenTheShockBeginsAndOnlyOnce) {
  MakeFloor();
  NPCEntity* hostage = Spawn("Enemies/Hostage", {0, -10});
  hostage->gameObject()->GetComponent<Destructible>()->CallDestruction(DeathCause::TAZER);
  Frames(1);
  EXPECT_FALSE(hostage->isDead) << "still shaking";
  EXPECT_EQ(hostageDeaths, 1);
  Frames(60);
  EXPECT_TRUE(hostage->isDead);
  EXPECT_EQ(hostageDeaths, 1) << "the burn at the end of the shock is the same death";
}

TEST_F(EnemyKindsTest, AHostageFacingLeftGetsTheReversedBubbleThatPopsHoldsAndShrinks) {
  MakeFloor();
  engine::Templates::Instantiate("Enemies/Hostage", nullptr, {-3, -10});
  // The negative x scale is what turns the hostage to the left and selects the reversed bubble.
  engine::GameObject* mirrored = engine::Templates::InstantiateTree(
      nlohmann::json::parse(R"({"template": "Enemies/Hostage", "name": "Mirrored", "scale": [-1, 1]})"), "test");
  Frames(1);
  ASSERT_NE(mirrored, nullptr);
  EXPECT_NE(engine::GameObject::Find("HostageBubbleReversed"), nullptr);
  engine::GameObject* normal = engine::GameObject::Find("HostageBubble");
  ASSERT_NE(normal, nullptr);
  auto* bubble = normal->GetComponent<HostageBubble>();
  EXPECT_EQ(bubble->BubbleText->text, "Help!\nDon't hurt me!");
  EXPECT_FLOAT_EQ(bubble->value(), 0.0f);
  // Counted from the first frame, the checks fall at about 0.15, 1.0, 1.8 and 2.4 seconds: still
  // hidden, fully open, still held, and shrunk to nothing.
  Seconds(0.15);
  EXPECT_FLOAT_EQ(bubble->value(), 0.0f) << "waits 0.2 s";
  Seconds(0.85);
  EXPECT_NEAR(bubble->value(), 1.0f, 1e-3f);
  EXPECT_NEAR(bubble->SpeechBubble->transform()->rotation(), 0.0f, 0.1f);
  Seconds(0.8);
  EXPECT_NEAR(bubble->value(), 1.0f, 1e-3f) << "holds for a second";
  Seconds(0.6);
  EXPECT_NEAR(bubble->value(), 0.0f, 1e-3f);
}

TEST_F(EnemyKindsTest, AnAimAtTheHeadScaresTheEnemyAndStopsItsFidgetsUntilRelease) {
  // The player and its input must exist before the enemy is spawned, because the enemy registers
  // as an aim listener when it starts.
  engine::GameObject* player = engine::GameObject::Create("Player");
  player->transform()->SetPosition({-6, -9});
  auto* input = player->AddComponent<DirectionInput>();
  player->AddComponent<MainCharacter>();
  MakeFloor();
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
  auto* enemy = npc->gameObject()->GetComponent<DefaultEnemy>();
  // A reference to the live list, so the last check sees the removal without fetching it again.
  const auto& listeners = input->aimListener.listeners();
  ASSERT_NE(std::find(listeners.begin(), listeners.end(), enemy), listeners.end()) << "registered at its start";

  // The head is one unit above the feet: (0, -9) is straight along +x from the aim origin.
  Vec2 head = npc->transform()->position() + Vec2{0, 1};
  Vec2 toHead = (head - Vec2{-6, -9}).Normalized();
  struct Case {
    float degreesOff;
    bool scared;
  };
  // The cone is the same on both sides, and its edge lies between 17 and 20 degrees off the line
  // to the head.
  for (Case c : {Case{0, true}, Case{17, true}, Case{-17, true}, Case{20, false}, Case{180, false}}) {
    SCOPED_TRACE(c.degreesOff);
    enemy->OnAimUpdate(toHead.Rotated(c.degreesOff));
    EXPECT_EQ(enemy->IsScared(), c.scared);
  }
  // The loop ended on 180 degrees with the enemy calm, so it has to be scared again before the
  // long wait. No aim updates arrive during that wait, which shows that the fear lasts until
  // OnAimEnd.
  enemy->OnAimUpdate(toHead);
  auto* animator = npc->gameObject()->GetComponent<engine::Animator>();
  Seconds(6.0);  // longer than any fidget period
  EXPECT_EQ(animator->currentStateName(), "anim_enemy_scared");
  enemy->OnAimEnd(toHead);
  EXPECT_FALSE(enemy->IsScared());

  engine::Destroy(npc->gameObject());
  Frames(1);
  // The enemy is gone by now; its pointer serves only as a value to search for.
  EXPECT_EQ(std::find(listeners.begin(), listeners.end(), enemy), listeners.end()) << "gone with the enemy";
}

}  // namespace
