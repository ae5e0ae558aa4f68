/*
 * Drops victims on a saw and checks the cause of death, the grinding sound and the blade's
 * rotation. MakeSaw places the saw at the origin with a circle of radius 1, so its top is at y = 1
 * and falling bodies land there. The tests step the scene and read the victim's DeathLog for kills
 * and the shared audio pointer for the sound.
 */
#include "props/saw.h"

#include <gtest/gtest.h>

#include "audio/game_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "props_fixture.h"

namespace props_test {
namespace {

class SawTest : public PropsTest {
 protected:
  // A kinematic saw at the origin; its one circle is solid or a trigger area.
  Saw* MakeSaw(bool triggerArea) {
    GameObject* o = CreateInactive("Saw");
    o->SetLayer(LayerMask::NameToLayer("Hazard"));
    o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->SetRadius(1.0f);
    circle->SetIsTrigger(triggerArea);
    audio = o->AddComponent<AudioSource>();
    // With playOnAwake off, a playing source means the saw started it. Looping keeps the clip from
    // ending by itself, so silence after a kill means the saw stopped it.
    audio->playOnAwake = false;
    audio->SetLoop(true);
    audio->SetClip(GameSounds::Get(GameSounds::kSawLoop));
    // The blade is a child of its own, so turning it leaves the body and its circle on the root
    // untouched.
    GameObject* blade = Create("Blade", o->transform());
    blade->AddComponent<SpriteRenderer>()->SetSprite("SawBlade");
    auto* saw = o->AddComponent<Saw>();
    saw->rotationTransform = blade->transform();
    saw->sawAudio = audio;
    o->SetActive(true);
    return saw;
  }
  AudioSource* audio = nullptr;
};

struct CauseCase {
  bool triggerArea;
  DeathCause expected;
};

class SawCauseTest : public SawTest, public ::testing::WithParamInterface<CauseCase> {};

TEST_P(SawCauseTest, SolidBladeSawsAndTheTriggerAreaSpikes) {
  MakeSaw(GetParam().triggerArea);
  DeathLog* victim = Victim({0, 2.5f});
  Seconds(1.0);
  ASSERT_GE(victim->Count(), 1);
  EXPECT_EQ(victim->causes.front(), GetParam().expected);
  EXPECT_TRUE(audio->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Both, SawCauseTest,
                         ::testing::Values(CauseCase{false, DeathCause::SAW}, CauseCase{true, DeathCause::SPIKES}));

TEST_F(SawTest, TouchWithoutADestructibleIsSilent) {
  MakeSaw(false);
  GameObject* rock = Create("Rock");
  // Same start height and radius as the victim in SawCauseTest, so the rock does reach the blade
  // within the second. What it lacks is a Destructible.
  rock->transform()->SetPosition({0, 2.5f});
  rock->AddComponent<Rigidbody2D>();
  rock->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
  Seconds(1.0);
  EXPECT_FALSE(audio->isPlaying());
}

TEST_F(SawTest, GrindingRunsUntilALittleAfterTheLastKill) {
  MakeSaw(false);
  // Each victim starts just above the blade, so it touches on the next step.
  DeathLog* first = Victim({0, 1.31f}, "First", RigidbodyType2D::Dynamic);
  while (first->Count() == 0 && Time::time() < 2.0f) Frames(1);
  ASSERT_EQ(first->Count(), 1);
  const float firstKill = first->times.front();
  Destroy(first->gameObject());  // out of the second's way
  while (Time::time() < firstKill + 0.48f) Frames(1);
  DeathLog* second = Victim({0, 1.31f}, "Second", RigidbodyType2D::Dynamic);
  while (second->Count() == 0 && Time::time() < firstKill + 2.0f) Frames(1);
  ASSERT_EQ(second->Count(), 1);
  const float secondKill = second->times.front();
  EXPECT_NEAR(secondKill - firstKill, 0.5f, 0.05f);

  // Past the first kill's 0.75 s, the second keeps it going.
  while (Time::time() < firstKill + Saw::kSoundTail + 0.1f) Frames(1);
  // With kills at 0 and about 0.5 s and a tail of 0.75 s, the first tail alone would end at 0.75.
  // The sound is therefore checked at 0.85, then at 1.20 and 1.30, on both sides of the second
  // tail's end at 1.25.
  EXPECT_TRUE(audio->isPlaying());
  while (Time::time() < secondKill + Saw::kSoundTail - 0.05f) Frames(1);
  EXPECT_TRUE(audio->isPlaying());
  while (Time::time() < secondKill + Saw::kSoundTail + 0.05f) Frames(1);
  EXPECT_FALSE(audio->isPlaying());
}

TEST_F(SawTest, BladeTurnsAtItsSpeed) {
  Saw* saw = MakeSaw(false);
  saw->rotationSpeed = -540.0f;
  const float before = saw->rotationTransform->localRotation();
  Seconds(0.5);
  // Half a second at -540 degrees per second is -270, give or take one step of 10.8. The angle
  // must not be wrapped, or -270 would read as 90.
  const float turned = saw->rotationTransform->localRotation() - before;
  EXPECT_NEAR(turned, -270.0f, 540.0f * 0.02f + 0.01f);
}

}  // namespace
}  // namespace props_test
