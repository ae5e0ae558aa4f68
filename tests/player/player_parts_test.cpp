// The smaller pieces of the character: its sounds, the animation helpers, the alternative
// dash driver with its long aiming line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio/game_sounds.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "engine/render/line_renderer.h"
#include "engine/time/time.h"
#include "player/animation_events.h"
#include "player/direction_input.h"
#include "player/player_audio.h"
#include "player/player_dash_trajectory.h"
#include "player_fixture.h"

using engine::Vec2;

namespace player_test {
namespace {

class PlayerPartsTest : public PlayerTest {};

// The mixer's count of active voices stands in for the sounds: an accepted call raises it, a call
// that comes too soon leaves it as it was.
TEST_F(PlayerPartsTest, DashAndLandingSoundsPlayAtMostOncePerTenthOfASecond) {
  engine::GameObject* o = engine::GameObject::Create("Character");
  o->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* audio = o->AddComponent<PlayerAudio>();
  audio->movingAudioClips = {GameSounds::Get(GameSounds::kWhoosh)};
  audio->shoutAudioClips = {GameSounds::Get(GameSounds::kKatanaSlash)};
  audio->landingAudioClips = {GameSounds::Get(GameSounds::kBodyHit)};
  // Only the Ground layer counts as a landing surface, so the later call with the collider on the
  // Enemy layer must add no voice.
  audio->landingMask = engine::LayerMask::GetMask("Ground");
  engine::GameObject* ground = Surface("Floor", {0, -20}, {2, 1});
  engine::GameObject* enemy = Surface("Enemy", {5, -20}, {2, 1}, 0.0f, "Enemy");
  engine::AudioMixer& mixer = engine_->GetSystem<engine::AudioMixer>();
  auto voices = [&] { return mixer.ActiveVoiceCount(); };

  audio->OnPlayerStartMoving();  // the first tenth of a second of the level is quiet
  EXPECT_EQ(voices(), 0);
  Frames(10);
  audio->OnPlayerStartMoving();
  EXPECT_EQ(voices(), 2);  // a whoosh and a shout
  audio->OnPlayerStartMoving();
  EXPECT_EQ(voices(), 2);
  audio->OnPlayerLanding(enemy->GetComponent<engine::Collider2D>());  // not a landing surface
  EXPECT_EQ(voices(), 2);
  // This comes in the same frame as the dash sounds and is still heard, so dash and landing keep
  // separate time limits.
  audio->OnPlayerLanding(ground->GetComponent<engine::Collider2D>());
  EXPECT_EQ(voices(), 3);
  audio->OnPlayerLanding(ground->GetComponent<engine::Collider2D>());
  EXPECT_EQ(voices(), 3);
  // Six frames of 0.02 s make 0.12 s, just past the tenth of a second.
  Frames(6);
  audio->OnPlayerStartMoving();
  // The new whoosh and shout would make five voices with the three before them. The bound is lower
  // because an earlier sound may have run out in the meantime.
  EXPECT_GE(voices(), 4);
}

// The names are raised straight on the animator's event, so no controller or clip is needed.
// "Footstep" is a name the helper does not handle and must reach neither subscriber.
TEST_F(PlayerPartsTest, ClipEventsReachTheAnimationEvents) {
  engine::GameObject* o = engine::GameObject::Create("Body");
  auto* animator = o->AddComponent<engine::Animator>();
  auto* events = o->AddComponent<AnimationEvents>();
  int first = 0, second = 0;
  events->firstEvent.Subscribe(engine::CallbackKey::Slot(this, 1), [&] { ++first; });
  events->secondEvent.Subscribe(engine::CallbackKey::Slot(this, 2), [&] { ++second; });
  animator->onAnimationEvent.Raise("InvokeEvent");
  animator->onAnimationEvent.Raise("InvokeSecondEvent");
  animator->onAnimationEvent.Raise("InvokeSecondEvent");
  animator->onAnimationEvent.Raise("Footstep");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

// The default of 7 lies outside the range 0 to 2, which tells an untouched parameter from a picked
// one.
TEST_F(PlayerPartsTest, EnteringItsStatePicksAVariantInRange) {
  std::string error;
  auto controller = engine::AnimatorController::FromJson(
      "Variants", nlohmann::json::parse(R"({"parameters": [{"name": "Variant", "type": "int", "default": 7}],
                                "defaultState": "Idle",
                                "states": [{"name": "Idle"}, {"name": "Bored"}]})"),
      error);
  ASSERT_NE(controller, nullptr) << error;
  engine::GameObject* o = engine::GameObject::Create("Body");
  // The body stays inactive until the fields are filled in, so the component does not wake up with
  // empty names.
  o->SetActive(false);
  auto* animator = o->AddComponent<engine::Animator>();
  auto* select = o->AddComponent<SelectRandomAnimation>();
  select->stateName = "Bored";
  select->paramName = "Variant";
  select->animationsAmount = 3;
  o->SetActive(true);
  animator->SetController(controller);
  animator->Play("Idle");
  EXPECT_EQ(animator->GetInteger("Variant"), 7);  // another state leaves it alone
  bool seen[3] = {false, false, false};
  for (int i = 0; i < 60; ++i) {
    // The loop never goes back to Idle, so playing the state again while already in it has to
    // count as a new entry. Otherwise one value would be seen sixty times.
    animator->Play("Bored");
    int v = animator->GetInteger("Variant");
    ASSERT_GE(v, 0);
    // These bounds are asserted rather than expected because v is the index into seen on the next
    // line.
    ASSERT_LT(v, 3);
    seen[v] = true;
  }
  // With even picks the chance that 60 tries miss one of the three values is below one in a
  // billion, so this does not fail by bad luck.
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(PlayerPartsTest, TheTrajectoryDriverDrawsALongLineAndDashesOnRelease) {
  Surface("Floor", {0, -10.5f}, {20, 1});
  Surface("Ceiling", {0, 10.5f}, {20, 1});
  PlayerController* pc = Character({0, -10});
  ASSERT_NE(pc, nullptr);
  engine::GameObject* o = pc->gameObject();
  o->GetComponent<DirectionInput>()->SetEnabled(false);  // this driver replaces the aim input
  engine::LineRenderer* line = o->transform()->Find("AimLine")->gameObject()->GetComponent<engine::LineRenderer>();
  // The driver is added to an inactive character so that its starting point, line and layer mask
  // are set before it is switched on.
  o->SetActive(false);
  auto* driver = o->AddComponent<PlayerDashTrajectory>();
  driver->TrajectoryStartingPoint = pc->CenterPoint;
  driver->lineRenderer = line;
  driver->raycastLayer = engine::LayerMask::GetMask("Ground");
  o->SetActive(true);
  int dashes = 0;
  pc->onDash.Subscribe(engine::CallbackKey::Slot(this, 1), [&](Vec2) { ++dashes; });
  Vec2 chest = pc->CenterPoint->position();

  Press(chest + Vec2{0, 3});
  EXPECT_TRUE(line->enabled());
  MoveTo(chest + Vec2{0, 4});
  ASSERT_EQ(line->positionCount(), 2);
  // The aim is straight up, so the rise from the first point to the second is the line's whole
  // length.
  EXPECT_NEAR(line->positions[1].y - line->positions[0].y, PlayerDashTrajectory::kLineLength, 0.01f);
  // Input switched off by the level: the finger does nothing.
  GameActions::OnInputEnableChanged.Raise(false);
  // The finger goes up while input is off, which ends the press begun above without a dash.
  Release(chest + Vec2{0, 4});
  EXPECT_EQ(dashes, 0);
  GameActions::OnInputEnableChanged.Raise(true);
  // A full press and release is needed again. A count of exactly one also shows that the ignored
  // release was not carried out late.
  Tap(chest + Vec2{0, 4});
  EXPECT_EQ(dashes, 1);
  EXPECT_FALSE(line->enabled());
}

}  // namespace
}  // namespace player_test
