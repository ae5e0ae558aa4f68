// The game's own templates meeting blasts and trampolines: the katana character is thrown back
// and bounced, enemies die burned, and the grenadier throws but never dashes.
#include <gtest/gtest.h>

#include "enemies/default_enemy.h"
#include "enemies/enemy_skin.h"
#include "enemies/npc_entity.h"
#include "engine/assets/templates.h"
#include "player/grenade_behaviour.h"
#include "player/throw_trajectory.h"
#include "player/throwing_input.h"
#include "player_fixture.h"
#include "props/explosion_box.h"

namespace player_test {
namespace {

using engine::Vec2;

class BlastAndBounceTest : public PlayerTest {
 protected:
  // The floor's centre is at -10.5 and it is 1 high, so its top is at y = -10, where the tests
  // place feet.
  void Floor() { Surface("Floor", {0, -10.5f}, {30, 1}); }
};

TEST_F(BlastAndBounceTest, ABoxBlastThrowsTheKatanaCharacterBackAlongItsFlight) {
  Floor();
  PlayerController* pc = Character({-4, -10});
  ASSERT_NE(pc, nullptr);
  // Taps up and to the right of the chest, so that the flight has both a horizontal and a vertical
  // part to turn back.
  Tap(pc->CenterPoint->position() + Vec2{4, 2});
  Frames(3);
  // Measured before the box exists, as the blast is compared with this speed. The check that
  // follows makes sure that the character really took off.
  const Vec2 flying = pc->Rig->velocity();
  ASSERT_GT(flying.x, 1.0f);
  engine::GameObject* box =
      engine::Templates::Instantiate("Props/ExplosionBox", nullptr, pc->transform()->position() + Vec2{1.5f, 0});
  Frames(1);
  box->GetComponent<ExplosionBox>()->Explode(0.0f);
  Frames(2);
  // The horizontal part has changed sign while the speed is the same within 5%: the blast turns
  // the flight round and adds no push of its own.
  EXPECT_LT(pc->Rig->velocity().x, -1.0f);
  EXPECT_NEAR(pc->Rig->velocity().Length(), flying.Length(), 0.05f * flying.Length());
}

TEST_F(BlastAndBounceTest, ATrampolineInTheWayReflectsTheDash) {
  Floor();
  PlayerController* pc = Character({-6, -10});
  ASSERT_NE(pc, nullptr);
  // Standing on its side, its springy top facing left.
  engine::Templates::Instantiate("Props/Trampoline", nullptr, {0, -6}, 90.0f);
  // Turned by 90°, the trampoline's up becomes (-1, 0). Reflecting a flight about it changes the
  // sign of x and keeps y.
  Frames(1);
  Tap(pc->CenterPoint->position() + Vec2{4, 1.5f});
  Frames(2);
  const Vec2 flying = pc->Rig->velocity();
  ASSERT_GT(flying.x, 1.0f);
  // Steps until the rightward motion is gone, for at most 60 frames, so a missed trampoline fails
  // the checks below instead of looping on.
  for (int i = 0; i < 60 && pc->Rig->velocity().x > 0.0f; ++i) Frames(1);
  // Reflected about the trampoline's up: the rightward part turns back, the rest and the speed kept.
  EXPECT_NEAR(pc->Rig->velocity().x, -flying.x, 0.05f * flying.Length());
  EXPECT_NEAR(pc->Rig->velocity().y, flying.y, 0.05f * flying.Length());
  EXPECT_FALSE(pc->IsStanding());
}

TEST_F(BlastAndBounceTest, AnEnemyInABlastDiesBurned) {
  Floor();
  engine::GameObject* enemy = engine::Templates::Instantiate("Enemies/DefaultEnemy", nullptr, {1.2f, -10});
  engine::GameObject* box = engine::Templates::Instantiate("Props/ExplosionBox", nullptr, {0, -9.5f});
  Frames(15);  // past the enemy's start-up grace
  // Subscribed only after the quiet frames, and checked for exactly one: a blast that touches the
  // enemy in several frames must still report a single death.
  int deaths = 0;
  GameActions::OnEnemyDie.Subscribe(engine::CallbackKey::Slot(this, 1), [&deaths](NPCEntity*) { ++deaths; });
  box->GetComponent<ExplosionBox>()->Explode(0.0f);
  Frames(3);
  auto* npc = enemy->GetComponent<NPCEntity>();
  EXPECT_TRUE(npc->isDead);
  EXPECT_EQ(npc->enemySkin->currentSkin(), EnemyAtlasType::Burned);
  EXPECT_EQ(deaths, 1);
}

class GrenadierTest : public BlastAndBounceTest {
 protected:
  // Gives the character ten frames to settle on the floor before it is used. A missing template
  // gives null, which the caller has to check.
  engine::GameObject* Grenadier(Vec2 feet) {
    engine::GameObject* o = engine::Templates::Instantiate("Characters/BombsCharacter", nullptr, feet);
    Frames(10);
    return o;
  }
};

TEST_F(GrenadierTest, AThrowMakesAGrenadeAndNeverADash) {
  Floor();
  engine::GameObject* bomber = Grenadier({-4, -10});
  ASSERT_NE(bomber, nullptr);
  const Vec2 standing = bomber->transform()->position();
  int shots = 0;
  GameActions::OnPlayerShoot.Subscribe(engine::CallbackKey::Slot(this, 1), [&shots](engine::GameObject*) { ++shots; });
  auto* arc = bomber->GetComponent<ThrowTrajectory>();
  // The grenadier aims by dragging from the press point. The trajectory dots are shown from the
  // drag until the release, and the release is also what throws.
  Press({0, 0});
  MoveTo({0.5f, 1.0f});
  EXPECT_TRUE(arc->trajectoryPointsParentObject->activeSelf());
  Release({0.5f, 1.0f});
  EXPECT_FALSE(arc->trajectoryPointsParentObject->activeSelf());
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(GameActions::BULLETS_EXISTS, 1);
  Frames(20);
  // Twenty frames would be plenty for a dash to show. The height gets a looser tolerance than x.
  EXPECT_NEAR(bomber->transform()->position().x, standing.x, 1e-3f);
  EXPECT_NEAR(bomber->transform()->position().y, standing.y, 0.05f);
  // Dashing stays blocked even while the grenadier stands on the ground, which is what keeps the
  // same release from also starting a dash.
  EXPECT_TRUE(bomber->GetComponent<PlayerController>()->inputDisabled);
}

TEST_F(GrenadierTest, AnEnemyLooksScaredWhileTheArcPassesNearItsHead) {
  Floor();
  engine::GameObject* bomber = Grenadier({-6, -10});
  engine::GameObject* enemy = engine::Templates::Instantiate("Enemies/DefaultEnemy", nullptr, {4, -10});
  Frames(2);
  auto* scared = enemy->GetComponent<DefaultEnemy>();
  auto* arc = bomber->GetComponent<ThrowTrajectory>();
  // The enemy's position is at its feet, so the head is taken one unit above it.
  const Vec2 head = enemy->transform()->position() + Vec2{0, 1};
  Press({0, 0});
  MoveTo({0.1f, 0.1f});  // a short lob that lands far from the enemy
  EXPECT_FALSE(arc->IsOverlapping(head));
  EXPECT_FALSE(scared->IsScared());
  // Drag until the dots pass the head.
  bool wasScared = false;
  // The finger moves right by 0.1 at a time and the throw grows by twice that. The loop stops at
  // the first scare, so the overlap is checked at the very aim that caused it.
  for (float dx = 0.2f; dx < 4.0f && !wasScared; dx += 0.1f) {
    MoveTo({dx, 0.1f});
    wasScared = scared->IsScared();
    if (wasScared) {
      EXPECT_TRUE(arc->IsOverlapping(head));
    }
  }
  EXPECT_TRUE(wasScared);
  Release({4, 0.1f});
  // Letting go must calm the enemy, even though the last aim may still pass it.
  EXPECT_FALSE(scared->IsScared());
}

}  // namespace
}  // namespace player_test
