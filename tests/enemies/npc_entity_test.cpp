/*
 * Follows NPCs from spawn to death and checks that a death is reported once, whichever way it
 * comes: a kill, a shock, a force grab or leaving the play area. The fixture's spawned and died
 * lists collect the announcements, and DeathsOf counts those of one NPC. A kill does nothing
 * during a short grace period after spawning, so most tests use the default Spawn, which returns
 * an NPC that can already be killed. Delay and NPCDeathAudio are tested on their own, without an
 * engine scene.
 */
#include <cmath>

#include "enemies/delay.h"
#include "enemies/enemy_force_interactor.h"
#include "enemies/enemy_skin.h"
#include "enemies/npc_death_audio.h"
#include "enemies/ragdoll_2d.h"
#include "enemies_fixture.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/rig.h"
#include "save/user_preferences.h"

using engine::Vec2;

namespace {

TEST(DelayTest, OnlyTheFirstRequestOfEachIntervalPasses) {
  Delay gate(0.1f);
  struct Step {
    float time;
    bool passes;
  };
  // Nothing passes in the first interval (the gate starts at 0); 0.05 s after a pass is too soon.
  const Step steps[] = {{0.05f, false}, {0.1f, false}, {0.15f, true}, {0.2f, false}, {0.26f, true}, {0.3f, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.time);
    EXPECT_EQ(gate.CanBeUse(s.time), s.passes);
  }
  // The refused request at 0.3 must not move lastRequest. If refusals counted, a caller asking on
  // every frame would keep pushing the gate shut.
  EXPECT_FLOAT_EQ(gate.lastRequest, 0.26f);
}

TEST(NPCDeathAudioTest, EachCausePlaysItsLayers) {
  NPCDeathAudio audio;
  using L = std::vector<const std::vector<engine::ClipRef>*>;
  // The lists are compared by address and order, so the check works although every clip list is
  // empty here.
  EXPECT_EQ(audio.ListsFor(DeathCause::EXPLOSION), L({&audio.tntAudio}));
  EXPECT_EQ(audio.ListsFor(DeathCause::LASER), L({&audio.laserAudio}));
  // Apart from EXPLOSION and LASER, which play one layer, each cause has blood and bones first and
  // one layer of its own third. DEFAULT and COLLISION share the crush layer, and TAZER reuses the
  // laser one.
  EXPECT_EQ(audio.ListsFor(DeathCause::DEFAULT), L({&audio.bloodAudio, &audio.bonesAudio, &audio.crushAudio}));
  EXPECT_EQ(audio.ListsFor(DeathCause::COLLISION), L({&audio.bloodAudio, &audio.bonesAudio, &audio.crushAudio}));
  EXPECT_EQ(audio.ListsFor(DeathCause::SAW), L({&audio.bloodAudio, &audio.bonesAudio, &audio.grinderAudio}));
  EXPECT_EQ(audio.ListsFor(DeathCause::SPIKES), L({&audio.bloodAudio, &audio.bonesAudio, &audio.spikesAudio}));
  EXPECT_EQ(audio.ListsFor(DeathCause::TAZER), L({&audio.bloodAudio, &audio.bonesAudio, &audio.laserAudio}));
  EXPECT_EQ(audio.ListsFor(DeathCause::KATANA), L({&audio.bloodAudio, &audio.bonesAudio, &audio.katanaAudio}));
  EXPECT_EQ(audio.ListsFor(DeathCause::KUNAI), L({&audio.bloodAudio, &audio.bonesAudio, &audio.kunaiAudio}));
}

class NPCEntityTest : public EnemiesTest {
 protected:
  // A hand-built NPC: a root body of mass 1 and ten limbs of 10.
  NPCEntity* MakeTenLimbNpc() {
    engine::GameObject* root = engine::GameObject::Create("Npc");
    // A kinematic root stays put while the NPC settles. CreateRagdoll has to turn this off, which
    // the launch test checks.
    root->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
    root->AddComponent<engine::Rig>()->Build("Humanoid");
    auto* ragdoll = root->AddComponent<Ragdoll2D>();
    for (const char* limb :
         {"Hips", "Torso", "Head", "UpperArmL", "ForearmL", "UpperArmR", "ForearmR", "ThighL", "ShinL", "ThighR"}) {
      RagdollBoneSettings s;
      s.bone = limb;
      ragdoll->boneSettings.push_back(s);
    }
    // CollectBones works from boneSettings, so the settings have to be filled in before this call.
    ragdoll->CollectBones();
    auto* npc = root->AddComponent<NPCEntity>();
    // Enough frames for the NPC to start and to pass the period in which kills do nothing.
    Frames(15);
    return npc;
  }
};

TEST_F(NPCEntityTest, AHitOfOneAlongXLaunchesTheRootAtTwoPointZeroTwo) {
  NPCEntity* npc = MakeTenLimbNpc();
  Ragdoll2D* ragdoll = npc->CreateRagdoll({1, 0}, {0, 0});
  ASSERT_NE(ragdoll, nullptr);
  // The weight is checked before the speed because the two belong together: 10 limbs x 10 + 1 =
  // 101, and the expected 2.02 is 101 x 0.02. Another limb count or mass would need another
  // expected speed.
  EXPECT_FLOAT_EQ(ragdoll->TotalMass(), 101.0f);
  EXPECT_NEAR(ragdoll->Velocity().x, 2.02f, 1e-4f);
  EXPECT_NEAR(ragdoll->Velocity().y, 0.0f, 1e-6f);
  // A kinematic body does not answer to forces or gravity, so the root must be dynamic for the
  // launch to carry on.
  EXPECT_FALSE(npc->gameObject()->GetComponent<engine::Rigidbody2D>()->isKinematic());
}

TEST_F(NPCEntityTest, AnEnemyIsAnnouncedOnceWhenItStarts) {
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
  ASSERT_NE(npc, nullptr);
  // Comparing the whole list catches a second announcement as well as a wrong NPC.
  EXPECT_EQ(spawned, std::vector<NPCEntity*>{npc});
  EXPECT_EQ(npc->WORLD_ID, 1);
}

TEST_F(NPCEntityTest, WithinTheGracePeriodAKillDoesNothingAndAfterItKills) {
  MakeFloor();
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10}, false);
  npc->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Beaten);
  // The early kill must leave no trace at all. Had it set isDead, the real kill below would be
  // taken for a second one and ignored.
  EXPECT_FALSE(npc->isDead);
  EXPECT_FALSE(npc->gameObject()->GetComponent<Ragdoll2D>()->RagdollEnabled());
  EXPECT_TRUE(died.empty());
  // These frames carry the NPC past the grace period, so the same call now goes through.
  Frames(14);
  npc->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Beaten);
  EXPECT_TRUE(npc->isDead);
  EXPECT_TRUE(npc->gameObject()->GetComponent<Ragdoll2D>()->RagdollEnabled());
  EXPECT_EQ(npc->enemySkin->currentSkin(), EnemyAtlasType::Beaten);
  EXPECT_EQ(DeathsOf(npc), 1);
}

TEST_F(NPCEntityTest, ASecondKillChangesNothingAndCountsNothing) {
  MakeFloor();
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
  auto* ragdoll = npc->gameObject()->GetComponent<Ragdoll2D>();
  npc->KillEntity({2, 0}, {0, -9}, EnemyAtlasType::Beaten);
  // The first launch is wiped out so that any speed left after the second, much stronger hit could
  // only come from that hit.
  ragdoll->ApplyRootVelocity({0, 0});
  npc->KillEntity({50, 0}, {0, -9}, EnemyAtlasType::Burned);
  EXPECT_EQ(ragdoll->Velocity().x, 0.0f) << "no second launch";
  EXPECT_EQ(npc->enemySkin->currentSkin(), EnemyAtlasType::Beaten) << "no second look";
  // This goes to the ragdoll directly and not through KillEntity. That route can report a death
  // too, as a force grab shows, so it must also notice that this one was already counted.
  npc->CreateRagdoll({1, 0}, {0, 0});  // a body hit again later
  Frames(3);
  EXPECT_EQ(DeathsOf(npc), 1);
}

TEST_F(NPCEntityTest, AZeroForceLeavesTheBodyAtRestAndTheBloodPointingAlongX) {
  MakeFloor();
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
  npc->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Beaten);
  EXPECT_EQ(npc->gameObject()->GetComponent<Ragdoll2D>()->Velocity().x, 0.0f);
  engine::GameObject* blood = engine::GameObject::Find("Blood");
  ASSERT_NE(blood, nullptr);
  EXPECT_EQ(blood->transform()->parent(), nullptr) << "the burst stays where it sprayed";
  // A zero force has no direction to turn the blood to, so the angle has to come out as 0 and not
  // as an invalid number.
  EXPECT_NEAR(blood->transform()->rotation(), 0.0f, 1e-4f);
  // The burst starts one unit above the NPC's position. Both are read before another frame runs,
  // so the falling body has not moved yet.
  EXPECT_NEAR(blood->transform()->position().y, npc->transform()->position().y + 1.0f, 1e-4f);
}

TEST_F(NPCEntityTest, BloodSpraysAlongTheHitUnlessThePlayerTurnedItOff) {
  MakeFloor();
  NPCEntity* first = Spawn("Enemies/DefaultEnemy", {-3, -10});
  first->KillEntity({0, 3}, {0, 0}, EnemyAtlasType::Beaten);
  engine::GameObject* blood = engine::GameObject::Find("Blood");
  ASSERT_NE(blood, nullptr);
  // Only the direction of the force sets the angle: (0, 3) points straight up, which is 90
  // degrees.
  EXPECT_NEAR(blood->transform()->rotation(), 90.0f, 1e-3f);
  // The first burst has to be gone, and a frame is run to complete its removal; otherwise the last
  // Find would return it and hide what the preference does.
  engine::Destroy(blood);
  Frames(1);

  UserPreferences::instance()->playerData.blood = false;
  NPCEntity* second = Spawn("Enemies/DefaultEnemy", {3, -10});
  second->KillEntity({0, 3}, {0, 0}, EnemyAtlasType::Beaten);
  EXPECT_EQ(engine::GameObject::Find("Blood"), nullptr);
  // The preference switches off the effect only; the kill itself goes on as usual.
  EXPECT_TRUE(second->isDead);
}

TEST_F(NPCEntityTest, AnEnemyThatFallsOutAliveIsCountedOnceAndRemoved) {
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
  // The Ref turns false once the object is destroyed. The raw npc pointer would dangle after the
  // frames below, so it is not used again.
  engine::Ref<engine::GameObject> object = npc->gameObject();
  object->transform()->SetPosition({0, -40});  // below 1.5 camera half-heights
  Frames(3);
  // No kill was called, so this one report comes from leaving the area.
  EXPECT_EQ(died.size(), 1u);
  EXPECT_FALSE(object) << "an NPC out of the play area is destroyed";
}

TEST_F(NPCEntityTest, AKilledBodyThatThenLeavesTheAreaIsCountedOnce) {
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
  npc->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Beaten);
  npc->gameObject()->transform()->SetPosition({30, 0});  // wider than the view allows
  Frames(3);
  // The kill reported once and leaving the area is a second way to report, yet the total must stay
  // at 1.
  EXPECT_EQ(died.size(), 1u);
}

TEST_F(NPCEntityTest, AHostageIsNeitherAnnouncedNorReported) {
  NPCEntity* hostage = Spawn("Enemies/Hostage", {0, -10});
  // If the template lost its neutral flag, the rest would be testing an ordinary enemy, so the
  // test stops here.
  ASSERT_TRUE(hostage->isNeutral);
  hostage->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Beaten);
  // After the kill, the other way to report a death is tried as well; neither may list a hostage.
  hostage->gameObject()->transform()->SetPosition({0, -60});
  Frames(3);
  EXPECT_TRUE(spawned.empty());
  EXPECT_TRUE(died.empty());
}

TEST_F(NPCEntityTest, AShockFlickersFiveTimesThenBurns) {
  MakeFloor();
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
  npc->TazeEntity();
  // Only changes of look are recorded, starting with the one right after TazeEntity. The length of
  // each flicker is therefore free, as long as a look lasts until the end of a frame. The result
  // is five pairs of Default and Electrocuted and a final Burned, 11 entries.
  std::vector<EnemyAtlasType> looks{npc->enemySkin->currentSkin()};
  for (int i = 0; i < 70; ++i) {
    Frames(1);
    if (npc->enemySkin->currentSkin() != looks.back()) looks.push_back(npc->enemySkin->currentSkin());
  }
  using A = EnemyAtlasType;
  std::vector<A> expected;
  for (int i = 0; i < 5; ++i) {
    expected.push_back(A::Default);
    expected.push_back(A::Electrocuted);
  }
  expected.push_back(A::Burned);
  EXPECT_EQ(looks, expected);
  EXPECT_TRUE(npc->isDead);
  EXPECT_EQ(DeathsOf(npc), 1);
}

TEST_F(NPCEntityTest, AnNpcKilledDuringItsShockKeepsItsDeathLook) {
  MakeFloor();
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
  npc->TazeEntity();
  // Twelve frames stop in the middle of the shock. With the 60 after the kill that makes 72, more
  // than the 70 in which the test above sees a whole shock end, so a flicker still running would
  // have overwritten the look by then.
  Frames(12);
  npc->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Beaten);
  Frames(60);
  EXPECT_EQ(npc->enemySkin->currentSkin(), EnemyAtlasType::Beaten);
  EXPECT_EQ(DeathsOf(npc), 1);
}

TEST_F(NPCEntityTest, AForceToolGrabKillsIntoARagdollAndPinsTheHeldLimbUntilReleased) {
  MakeFloor();
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
  auto* grab = npc->gameObject()->GetComponent<EnemyForceInteractor>();
  ASSERT_NE(grab, nullptr);
  grab->OnForceInfluenced();
  EXPECT_TRUE(npc->gameObject()->GetComponent<Ragdoll2D>()->RagdollEnabled());
  // isDead and the death report are separate: after a grab the death is counted while the flag
  // stays false, so isDead alone does not tell whether an NPC is out of the fight.
  EXPECT_FALSE(npc->isDead) << "a grab kills through the ragdoll only";
  EXPECT_EQ(DeathsOf(npc), 1);
  RagdollBone* held = grab->mainRagdollBone.get();
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->boneRigidBody->freezeRotation());
  ASSERT_NE(held->Joint(), nullptr);
  // While the joint works out its own anchor it could replace the zero set for the grab, so that
  // has to be off for the limb to stay pinned.
  EXPECT_FALSE(held->Joint()->autoConfigureConnectedAnchor());
  EXPECT_EQ(held->Joint()->connectedAnchor().x, 0.0f);
  EXPECT_EQ(held->Joint()->connectedAnchor().y, 0.0f);
  // Releasing must let the same limb rotate again and clear the influence flag.
  grab->OnForceReleased();
  EXPECT_FALSE(held->boneRigidBody->freezeRotation());
  EXPECT_FALSE(grab->isFroceInfluenced);
}

}  // namespace
