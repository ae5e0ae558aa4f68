/*
 * Sends the character through rooms of plain surfaces and checks when a dash may start, how it
 * flies and where it sticks. Standing gives a character that has already landed and only then
 * hooks up the counters, so they show what the test itself caused. A dash is a tap 4 units from
 * the chest, after which frames are stepped until the character stands again. Later tests disturb
 * the flight with blasts, portals, trampolines, targets and carrying surfaces, and judge the
 * outcome by velocity and by the name of the surface reached. Tests that run several cases in one
 * body call Fresh before building the next room.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/animator.h"
#include "player_fixture.h"
#include "props/destructible.h"
#include "props/mole_controller.h"
#include "props/player_attacher.h"
#include "props/portal_behaviour.h"

using engine::Vec2;

namespace player_test {
namespace {

class DashTest : public PlayerTest {
 protected:
  // A closed room: floor top at y = -10, ceiling bottom at y = 10, walls at x = ±9.
  void Room() {
    Surface("Floor", {0, -10.5f}, {20, 1});
    Surface("Ceiling", {0, 10.5f}, {20, 1});
    // The side walls are 22 high and reach from -11 to 11, covering the ends of floor and ceiling,
    // so a flight into a corner finds no gap.
    Surface("WallL", {-9.5f, 0}, {1, 22});
    Surface("WallR", {9.5f, 0}, {1, 22});
  }
  // Returns null if the character can't be made, as ASSERT macros need a void function. The first
  // landing happens before the subscriptions, so lands_ starts at zero. Slots 1 and 2 are taken
  // here, and tests that subscribe further use higher numbers.
  PlayerController* Standing(Vec2 feet) {
    PlayerController* pc = Character(feet);
    EXPECT_NE(pc, nullptr);
    if (!pc) return nullptr;
    EXPECT_TRUE(pc->IsStanding());
    pc->onDash.Subscribe(engine::CallbackKey::Slot(this, 1), [this](Vec2 d) {
      ++dashes_;
      lastDash_ = d;
    });
    pc->onLand.Subscribe(engine::CallbackKey::Slot(this, 2), [this](engine::Collider2D* c) {
      // A landing may be reported without a collider, which is recorded as an empty name.
      ++lands_;
      lastLand_ = c ? c->gameObject()->name() : "";
    });
    return pc;
  }
  // Aims from the character's chest along a direction and lets go.
  void DashToward(PlayerController* pc, Vec2 direction) {
    // The direction is scaled to length 4, so only its angle matters: (1, 1) and (2, 2) give the
    // same tap.
    Vec2 chest = pc->CenterPoint->position();
    Tap(chest + direction.Normalized() * 4.0f);
  }
  // Steps one frame before its first check. If a dash was refused the character still stands, and
  // this returns true after that frame, so callers also check where it landed. The default limit
  // is 3 s at 0.02 s a frame.
  bool FlyUntilLanded(PlayerController* pc, int maxFrames = 150) {
    for (int i = 0; i < maxFrames; ++i) {
      Frames(1);
      if (pc->IsStanding()) return true;
    }
    return false;
  }
  std::string State(PlayerController* pc) { return pc->TarvekAnimator->currentStateName(); }
  // Distinct poses per tilt, to see which entry was chosen.
  static void DistinctPoses(PlayerController* pc) {
    // The first name is the pose for a wide stance and the second for a narrow one. They differ
    // only in the 0 to 30° entry, so elsewhere the pose shows which range was picked but not which
    // stance.
    pc->angleRanges = {{{0, 30}, {}, "Land", "Victory", {}},
                       {{30.01f, 60}, {}, "Aim", "Aim", {}},
                       {{60.01f, 120}, {}, "Death", "Death", {}},
                       {{120.01f, 180}, {}, "Fidget", "Fidget", {}}};
  }

  int dashes_ = 0;
  int lands_ = 0;
  Vec2 lastDash_;
  std::string lastLand_;
};

TEST_F(DashTest, TheCharacterDropsOntoTheFloorAndMayDashOnlyOnceLanded) {
  Room();
  // Placed two units above the floor and not through Standing, because the test needs the moments
  // before the first landing.
  engine::GameObject* o = engine::Templates::Instantiate("Characters/StandardCharacter", nullptr, {0, -8});
  auto* pc = o->GetComponent<PlayerController>();
  EXPECT_TRUE(pc->inputDisabled);
  // Called directly, past the finger input, so the refusal has to come from the character itself
  // while it is in the air.
  pc->OnDash({0, 1}, 0.0f);
  EXPECT_FALSE(pc->IsStanding());
  ASSERT_TRUE(FlyUntilLanded(pc, 100));
  EXPECT_FALSE(pc->inputDisabled);
  EXPECT_NEAR(o->transform()->position().y, -10.0f, 0.05f);
  EXPECT_NEAR(pc->Tilt(), 0.0f, 0.5f);
}

TEST_F(DashTest, AReleaseTowardANearWallIsRefusedAndAFartherOneDashes) {
  struct Case {
    float wallDistance;  // from the chest to the wall's face; 0: no wall on the line
    bool dashes;
  };
  // The limit lies at about 2 units: a wall 1.99 away refuses the dash and one 2.5 away allows it.
  const Case cases[] = {{1.5f, false}, {1.99f, false}, {2.5f, true}, {0.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wallDistance);
    Surface("Floor", {0, -10.5f}, {40, 1});
    // The wall is 1 wide, so adding half of that to the centre puts its near face exactly at the
    // wanted distance from x = 0.
    if (c.wallDistance > 0) Surface("Wall", {c.wallDistance + 0.5f, -5}, {1, 12});
    PlayerController* pc = Standing({0, -10});
    ASSERT_NE(pc, nullptr);
    Frames(10);  // past the level's first quiet tenth of a second
    DashToward(pc, {1, 0});
    EXPECT_EQ(dashes_, c.dashes ? 1 : 0);
    // A dash blocks further input until the next landing, while a refused one leaves the character
    // free to try again.
    EXPECT_EQ(pc->inputDisabled, c.dashes);
    Frames(2);
    if (c.dashes) {
      EXPECT_GT(pc->Rig->velocity().x, 10.0f);
      EXPECT_NEAR(lastDash_.x, 1.0f, 1e-3f);
    } else {
      EXPECT_NEAR(pc->Rig->velocity().Length(), 0.0f, 1e-3f);
      EXPECT_TRUE(pc->IsStanding());
    }
    Fresh();
    // The count belongs to the test, not to the room, so it has to be set back by hand for the
    // next case.
    dashes_ = 0;
  }
}

TEST_F(DashTest, ASecondReleaseInFlightIsIgnored) {
  Room();
  PlayerController* pc = Standing({0, -10});
  DashToward(pc, {0, 1});
  Frames(2);
  // Both components are compared with this after the second tap. A dash that was counted but not
  // flown, or flown but not counted, would fail one of the checks.
  Vec2 v = pc->Rig->velocity();
  DashToward(pc, {-1, 0});
  Frames(1);
  EXPECT_EQ(dashes_, 1);
  EXPECT_NEAR(pc->Rig->velocity().x, v.x, 1e-3f);
  EXPECT_NEAR(pc->Rig->velocity().y, v.y, 1e-3f);
}

TEST_F(DashTest, TheDashFliesStraightAtConstantSpeedAndSticksUpsideDownToTheCeiling) {
  Room();
  PlayerController* pc = Standing({0, -10});
  DistinctPoses(pc);
  DashToward(pc, {0, 1});
  Frames(3);
  float speed = pc->Rig->velocity().Length();
  // The dash is an impulse, so its speed is PlayerVelocity divided by the mass the character has
  // in flight. Changing either one changes how fast it flies.
  EXPECT_NEAR(speed, pc->PlayerVelocity / PlayerController::kDetachedMass, 0.1f);
  Frames(10);
  // Ten frames of gravity would have slowed an upward flight noticeably, so equal speeds show that
  // gravity is off during a dash.
  EXPECT_NEAR(pc->Rig->velocity().Length(), speed, 1e-3f);
  EXPECT_NEAR(pc->transform()->position().x, 0.0f, 1e-3f);
  ASSERT_TRUE(FlyUntilLanded(pc));
  EXPECT_NEAR(pc->Tilt(), 180.0f, 0.5f);
  EXPECT_NEAR(pc->transform()->up().y, -1.0f, 1e-3f);
  // The position is at the feet. Upside down they touch the ceiling's lower side at y = 10, and
  // the body hangs below.
  EXPECT_NEAR(pc->transform()->position().y, 10.0f, 0.05f);
  EXPECT_EQ(State(pc), "Fidget");
  EXPECT_EQ(lands_, 1);
  EXPECT_EQ(lastLand_, "Ceiling");
  EXPECT_FALSE(pc->inputDisabled);
  // It stays there: gravity is off while it stands.
  Frames(50);
  EXPECT_NEAR(pc->transform()->position().y, 10.0f, 0.05f);
  EXPECT_NEAR(pc->Rig->velocity().Length(), 0.0f, 1e-3f);
}

TEST_F(DashTest, WallsAndSlopesPickTheirTiltEntry) {
  struct Case {
    const char* name;
    Vec2 center;
    float rotation;
    Vec2 aim;
    float tilt;
    const char* pose;
  };
  // The wall stands at 90°, inside 60.01 to 120, which picks "Death". The slope is turned by -45°
  // and gives a tilt of 45°, inside 30.01 to 60, which picks "Aim".
  const Case cases[] = {
      {"Wall", {6.5f, -5}, 0.0f, {1, 0.3f}, 90.0f, "Death"},
      {"Slope", {5, -6}, -45.0f, {1, 0.6f}, 45.0f, "Aim"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface("Floor", {0, -10.5f}, {40, 1});
    // The surface bears the case's name, so the landing check proves that the dash reached it and
    // did not come back to the floor.
    Surface(c.name, c.center, {1, 12}, c.rotation);
    PlayerController* pc = Standing({0, -10});
    ASSERT_NE(pc, nullptr);
    DistinctPoses(pc);
    DashToward(pc, c.aim);
    ASSERT_TRUE(FlyUntilLanded(pc));
    EXPECT_EQ(lastLand_, c.name);
    EXPECT_NEAR(pc->Tilt(), c.tilt, 1.0f);
    EXPECT_EQ(State(pc), c.pose);
    Fresh();
  }
}

TEST_F(DashTest, OneFootOffTheEdgeIsANarrowStance) {
  struct Case {
    const char* name;
    float platformRight;  // x of the platform's right edge; the character stands at x = 0
    float width;
    bool wide;
  };
  // The platforms reach from -2 to 2, from -3.9 to 0.1 and from -0.15 to 0.15. A wide stance needs
  // ground on both sides of the feet, so the pillar fails on both and the second platform on the
  // right alone.
  const Case cases[] = {
      {"Middle", 2.0f, 4.0f, true}, {"OneFootOff", 0.1f, 4.0f, false}, {"Pillar", 0.15f, 0.3f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface("Platform", {c.platformRight - c.width * 0.5f, -10.5f}, {c.width, 1});
    PlayerController* pc = Character({0, -10});
    ASSERT_NE(pc, nullptr);
    ASSERT_TRUE(pc->IsStanding());
    // Puts the feet back on exactly x = 0, from which the edge distances of the cases are
    // measured.
    pc->transform()->SetPosition({0, -10});
    EXPECT_EQ(pc->CheckGroundWidth(), c.wide);
    DistinctPoses(pc);
    pc->PlayAngleDependantAnimation(pc->CheckGroundWidth());
    EXPECT_EQ(State(pc), c.wide ? "Land" : "Victory");
    Fresh();
  }
}

TEST_F(DashTest, ALandingOnALedgeWithOneFootOverTheEdgePlaysTheNarrowPose) {
  Surface("Floor", {0, -10.5f}, {40, 1});
  // The ledge reaches from x = 1.1 to 4.1 and its underside is at y = -0.5. A character rising at
  // x = 4 meets it only 0.1 from the edge.
  Surface("Ledge", {4.1f - 1.5f, 0}, {3, 1});  // right edge at x = 4.1
  PlayerController* pc = Standing({4, -10});
  DistinctPoses(pc);
  DashToward(pc, {0, 1});
  ASSERT_TRUE(FlyUntilLanded(pc));
  EXPECT_EQ(lastLand_, "Ledge");
  EXPECT_NEAR(pc->Tilt(), 180.0f, 0.5f);
  EXPECT_FALSE(pc->CheckGroundWidth());
  EXPECT_EQ(State(pc), "Fidget");  // the ceiling entry names the same pose for both stances
  // Gives the ceiling entry a narrow pose of its own, so that the same stance can now be told from
  // a wide one.
  pc->angleRanges.back().NarrowAnimationName = "Victory";
  pc->PlayAngleDependantAnimation(pc->CheckGroundWidth());
  EXPECT_EQ(State(pc), "Victory");
}

// An enemy-like target: a Destructible that counts its katana deaths.
struct Target {
  engine::GameObject* object;
  int katana = 0;
};

// A trigger target is cut in passing: the character flies on through it and its first landing is
// the ceiling behind.
TEST_F(DashTest, TheKatanaCutsThroughTriggerTargetsAndStopsAgainstNothingButStopLayers) {
  Room();
  PlayerController* pc = Standing({0, -10});
  Target trigger{Surface("Ghost", {0, -3}, {2, 1}, 0.0f, "Enemy")};
  // As a trigger it reports the touch without any physical contact, so nothing but the character's
  // own code could stop the flight here.
  trigger.object->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  auto* d1 = trigger.object->AddComponent<Destructible>();
  d1->onDeath.Subscribe(engine::CallbackKey::Slot(this, 3),
                        [&](DeathCause c) { trigger.katana += c == DeathCause::KATANA; });
  DashToward(pc, {0, 1});
  Frames(2);
  Vec2 v = pc->Rig->velocity();
  ASSERT_TRUE(FlyUntilLanded(pc));
  // Exactly one cut, although the character overlaps the target for several frames.
  EXPECT_EQ(trigger.katana, 1);
  EXPECT_EQ(lastLand_, "Ceiling");
  EXPECT_GT(v.y, 10.0f);
}

TEST_F(DashTest, TouchingASolidTargetCutsItAndPlaysTheAttack) {
  Room();
  PlayerController* pc = Standing({0, -10});
  Target solid{Surface("Enemy", {0, 0}, {0.6f, 0.6f}, 0.0f, "Enemy")};
  // With gravity off the target hangs in the path at y = 0 instead of falling towards the
  // character.
  solid.object->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
  auto* d = solid.object->AddComponent<Destructible>();
  d->onDeath.Subscribe(engine::CallbackKey::Slot(this, 3),
                       [&](DeathCause c) { solid.katana += c == DeathCause::KATANA; });
  DashToward(pc, {0, 1});
  bool attacked = false;
  // Stops at the frame of the cut, because the attack pose has to be looked at before the
  // animation moves on.
  for (int i = 0; i < 60 && solid.katana == 0; ++i) Frames(1);
  // The animator may still be blending over, in which case the attack is the next state and not
  // yet the current one.
  attacked = State(pc) == "anim_main_flyingAttack" || pc->TarvekAnimator->nextStateName() == "anim_main_flyingAttack";
  EXPECT_EQ(solid.katana, 1);
  EXPECT_TRUE(attacked) << State(pc);
  EXPECT_FALSE(pc->IsStanding());
  // The cut does not deflect the flight.
  EXPECT_NEAR(pc->Rig->velocity().x, 0.0f, 1e-3f);
  // A solid contact would normally take speed from the body, so equality with dashVelocity shows
  // that the flight is put back to the dash's own velocity.
  EXPECT_NEAR(pc->Rig->velocity().y, pc->dashVelocity.y, 1e-3f);
  EXPECT_GT(pc->dashVelocity.y, 10.0f);
}

// A blast sends the character back along its last dash. Without one that velocity is zero, and its
// reverse is zero too, so the character hangs where it is, with gravity off and input blocked. The
// vector (10, 10) passed in gives it no push.
TEST_F(DashTest, AnExplosionBeforeAnyDashLeavesTheCharacterFloatingStill) {
  Room();
  PlayerController* pc = Standing({0, -10});
  pc->transform()->SetPosition({0, -5});
  pc->OnExplosion({10, 10});
  Frames(20);
  EXPECT_NEAR(pc->Rig->velocity().Length(), 0.0f, 1e-4f);
  EXPECT_NEAR(pc->transform()->position().y, -5.0f, 1e-3f);
  EXPECT_TRUE(pc->inputDisabled);
}

TEST_F(DashTest, AnExplosionInFlightThrowsItStraightBack) {
  Room();
  PlayerController* pc = Standing({0, -10});
  DashToward(pc, {1, 1});
  Frames(3);
  Vec2 v = pc->Rig->velocity();
  // An empty vector is enough here, as the new velocity comes from the flight: up-right becomes
  // down-left at the same speed.
  pc->OnExplosion({});
  Frames(1);
  EXPECT_NEAR(pc->Rig->velocity().x, -v.x, 1e-3f);
  EXPECT_NEAR(pc->Rig->velocity().y, -v.y, 1e-3f);
}

// A blast must be able to throw a rider off its surface: held there, it would stand with its
// input blocked for good.
TEST_F(DashTest, AnExplosionThrowsARiderOffItsSurfaceUntilItLandsAgain) {
  // The platform's top is at y = -4. The downward dash velocity is set by hand, so its reverse of
  // 20 upwards must carry the rider to the ceiling.
  Room();
  engine::GameObject* platform = Surface("Platform", {0, -4.5f}, {4, 1});
  platform->AddComponent<PlayerAttacher>();
  PlayerController* pc = Standing({0, -4});
  ASSERT_TRUE(pc->isAttachedToObject);
  pc->dashVelocity = {0, -20};  // it came down onto the platform
  pc->OnExplosion({});
  EXPECT_FALSE(pc->isAttachedToObject);
  // The character has to leave the platform's transform as well, or it would go on moving with it
  // while in flight.
  EXPECT_NE(pc->transform()->parent(), platform->transform());
  ASSERT_TRUE(FlyUntilLanded(pc));
  EXPECT_EQ(lastLand_, "Ceiling");
  EXPECT_FALSE(pc->inputDisabled);
}

TEST_F(DashTest, PortalsMirrorTheHorizontalSpeedWhenFacingTheOtherWayAndTrampolinesReflect) {
  Room();
  PlayerController* pc = Standing({0, -10});
  DashToward(pc, {1, 1});
  Frames(2);
  Vec2 v = pc->Rig->velocity();
  // The exit faces left while the flight goes right, so x changes sign and y stays. For a second
  // portal facing the same way x is already negative and nothing changes.
  pc->OnTeleportation({-3, 2}, {-1, 0});
  EXPECT_NEAR(pc->transform()->position().x, -3.0f, 1e-3f);
  EXPECT_NEAR(pc->Rig->velocity().x, -v.x, 1e-3f);
  EXPECT_NEAR(pc->Rig->velocity().y, v.y, 1e-3f);
  pc->OnTeleportation({-3, 2}, {-1, 0});  // already facing that way: unchanged
  EXPECT_NEAR(pc->Rig->velocity().x, -v.x, 1e-3f);
  // A trampoline whose normal points down turns an upward flight downward, same speed.
  Vec2 before = pc->Rig->velocity();
  pc->OnTrampolineBounce({0, -1});
  EXPECT_NEAR(pc->Rig->velocity().x, before.x, 1e-3f);
  EXPECT_NEAR(pc->Rig->velocity().y, -before.y, 1e-3f);
  // The dash velocity has to follow each turn of the flight, since a later blast reverses that
  // value. A stale one would throw the character in the wrong direction.
  EXPECT_EQ(pc->dashVelocity, pc->Rig->velocity());
}

// The character's template connects its receivers: a real portal pair and a real mole reach it.
TEST_F(DashTest, ThePortalTemplateCarriesTheCharacterAcrossFacingItsExit) {
  Room();
  engine::GameObject* in = engine::Templates::Instantiate("Props/Portal", nullptr, {4, -9});
  engine::GameObject* out = engine::Templates::Instantiate("Props/Portal", nullptr, {-4, 5});
  out->transform()->SetRotation(180);  // faces left
  // Only this portal needs the link, as the trip goes one way. The dash runs right, leaves the
  // exit at about y = 5 heading left, and so ends on the left wall. Without the crossing it would
  // end on the right one.
  in->GetComponent<PortalBehaviour>()->otherPortal = out->GetComponent<PortalBehaviour>();
  PlayerController* pc = Standing({0, -10});
  Frames(10);  // portals rest for their delay at level start
  DashToward(pc, {1, 0});
  ASSERT_TRUE(FlyUntilLanded(pc));
  EXPECT_EQ(lastLand_, "WallL");
  EXPECT_NEAR(pc->transform()->position().y, 5.0f, 1.5f);
}

TEST_F(DashTest, AMoleKnocksTheCharacterBackTheWayItCame) {
  Room();
  engine::GameObject* o = engine::Templates::Instantiate("Props/Mole", nullptr, {5, -10});
  auto* mole = o->GetComponent<MoleController>();
  mole->AppearMole();
  PlayerController* pc = Standing({0, -10});
  // The mole needs some time to come up after the call, and the assertion makes sure that it is
  // out before the dash.
  Frames(30);
  ASSERT_TRUE(mole->isVisible());
  DashToward(pc, {1, 0});
  ASSERT_TRUE(FlyUntilLanded(pc));
  // The dash went right, so reaching the left wall means that the hit reversed it. The mole goes
  // back into hiding after the hit.
  EXPECT_EQ(lastLand_, "WallL");
  EXPECT_FALSE(mole->isVisible());
}

TEST_F(DashTest, ACarryingSurfaceTakesTheCharacterAlongUntilItDropsIt) {
  Surface("Floor", {0, -10.5f}, {40, 1});
  engine::GameObject* platform = Surface("Platform", {0, -4.5f}, {4, 1});
  platform->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* attacher = platform->AddComponent<PlayerAttacher>();
  int attached = 0;
  // Subscribed before the character is placed, because the attachment happens during its first
  // landing.
  attacher->OnAttach.Subscribe(engine::CallbackKey::Slot(this, 4), [&] { ++attached; });
  PlayerController* pc = Standing({0, -4});
  EXPECT_EQ(attached, 1);
  EXPECT_TRUE(pc->isAttachedToObject);
  EXPECT_EQ(pc->transform()->parent(), platform->transform());
  // Moves the platform by 3 to the right and 1 up, which puts its top at y = -3. The rider must
  // arrive at x = 3 on top of it.
  platform->transform()->SetPosition({3, -3.5f});
  Frames(2);
  EXPECT_NEAR(pc->transform()->position().x, 3.0f, 0.05f);
  EXPECT_NEAR(pc->transform()->position().y, -3.0f, 0.05f);
  attacher->Detach();
  EXPECT_FALSE(pc->isAttachedToObject);
  EXPECT_EQ(pc->transform()->parent(), nullptr);
  EXPECT_FALSE(pc->IsStanding());
  // It falls with gravity until it lands on the floor below.
  platform->SetActive(false);
  ASSERT_TRUE(FlyUntilLanded(pc, 150));
  EXPECT_EQ(lastLand_, "Floor");
}

// Every touch of a stopping surface is a landing, also while standing: a wall that slides into
// the character takes it.
TEST_F(DashTest, AStoppingSurfaceThatMovesIntoAStandingCharacterLandsItThere) {
  Room();
  PlayerController* pc = Standing({0, -10});
  // The left face starts at x = 2.5 and the lower edge at -9.5, clear of the floor. At 4 units a
  // second it covers that distance in about 31 frames, well inside the limit of 60.
  engine::GameObject* pusher = Surface("Pusher", {3, -8}, {1, 3});
  auto* body = pusher->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  body->SetVelocity({-4, 0});
  // The character does nothing itself here. The loop ends with the first landing that the moving
  // wall causes.
  for (int i = 0; i < 60 && lands_ == 0; ++i) Frames(1);
  EXPECT_EQ(lands_, 1);
  EXPECT_EQ(lastLand_, "Pusher");
  EXPECT_NEAR(pc->Tilt(), 90.0f, 1.0f) << "turned to stand on the wall's face";
}

TEST_F(DashTest, ASurfaceLeftByADashNoLongerDropsTheCharacter) {
  Room();
  engine::GameObject* platform = Surface("Platform", {0, -4.5f}, {4, 1});
  auto* attacher = platform->AddComponent<PlayerAttacher>();
  PlayerController* pc = Standing({0, -4});
  ASSERT_TRUE(pc->isAttachedToObject);
  DashToward(pc, {1, 0});
  ASSERT_TRUE(FlyUntilLanded(pc));
  EXPECT_EQ(lastLand_, "WallR");
  // The dash must take the character's subscription off the surface. If it stayed, the Detach
  // below would drop the character from the wall it has since reached.
  EXPECT_EQ(attacher->OnDetach.Count(), 0);
  attacher->Detach();
  Frames(20);
  EXPECT_TRUE(pc->IsStanding());
  EXPECT_NEAR(pc->Rig->velocity().Length(), 0.0f, 1e-3f);
}

TEST_F(DashTest, BlockedInputRefusesTheDashAndTellsTheInputs) {
  Room();
  PlayerController* pc = Standing({0, -10});
  std::vector<bool> told;
  GameActions::OnInputEnableChanged.Subscribe(engine::CallbackKey::Slot(this, 5), [&](bool e) { told.push_back(e); });
  // The argument means blocked, while the event says enabled, so true here is announced as false
  // and the later false as true.
  pc->ToggleInput(true);
  DashToward(pc, {0, 1});
  EXPECT_EQ(dashes_, 0);
  pc->ToggleInput(false);
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  // The same tap as before now dashes, which shows that the first one failed because of the block
  // and not because of the room.
  DashToward(pc, {0, 1});
  EXPECT_EQ(dashes_, 1);
}

}  // namespace
}  // namespace player_test
