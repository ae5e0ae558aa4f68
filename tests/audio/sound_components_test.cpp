/*
 * Drives the sound components on a small engine and judges them by the mixer's voice count, the
 * objects that exist and the clip a source ends up with. SourceOn builds a silent source, the
 * component under test takes it over or fills it, and stepping frames or seconds lets the engine
 * act. Several tests fill in a component's fields after AddComponent, so the step that follows is
 * what makes the component use them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/audio_controller.h"
#include "audio/audio_individual_player.h"
#include "audio/background_depended_sound.h"
#include "audio/background_music_dependent_sound.h"
#include "audio/play_button_sound.h"
#include "audio/play_sound.h"
#include "audio/set_random_audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/engine_fixture.h"

namespace {

// Makes a constant tone-free clip whose length is exact in samples: 0.5 seconds gives 22050. The
// cast cuts off any fraction of a sample.
engine::ClipRef Clip(const char* name, float seconds) {
  return engine::MakeMonoClip(name, std::vector<float>(static_cast<size_t>(seconds * 44100.0f), 0.3f));
}

class SoundComponentsTest : public testing_support::EngineTest {
 protected:
  engine::AudioSource* SourceOn(engine::GameObject* object, engine::ClipRef clip) {
    auto* s = object->AddComponent<engine::AudioSource>();
    // The source must not start by itself, or its voice would be counted as one started by the
    // component under test.
    s->playOnAwake = false;
    s->SetClip(std::move(clip));
    return s;
  }
  int Voices() { return engine_.GetSystem<engine::AudioMixer>().ActiveVoiceCount(); }
};

}  // namespace

TEST_F(SoundComponentsTest, IndividualPlayerOutlivesItsOwnerAndGoesWhenTheClipEnds) {
  engine::GameObject* drone = Create("Drone");
  engine::AudioSource* hit = SourceOn(Create("HitSound", drone->transform()), Clip("DroneHit", 0.5f));
  AudioIndividualPlayer* player = AudioIndividualPlayer::CreateIndividualPlayer(hit);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->gameObject()->name(), "IndividualAudioSource_DroneHit");
  // The source's object is a child of the drone and goes with it, so the sound can continue only
  // from the separate player object.
  engine_.Destroy(drone);
  Seconds(0.2);
  EXPECT_EQ(engine_.Find("Drone"), nullptr);
  ASSERT_NE(engine_.Find("IndividualAudioSource_DroneHit"), nullptr);
  EXPECT_TRUE(player->itsAudioSource->isPlaying());
  EXPECT_EQ(Voices(), 1);
  // This brings the total to 0.6 seconds, past the end of the 0.5 second clip; the check above
  // came at 0.2.
  Seconds(0.4);
  EXPECT_EQ(engine_.Find("IndividualAudioSource_DroneHit"), nullptr);
  EXPECT_EQ(Voices(), 0);
}

TEST_F(SoundComponentsTest, IndividualPlayerSurvivesASceneChange) {
  engine_.RegisterScene("Other", [](engine::Scene&) {});
  engine::AudioSource* s = SourceOn(Create("Box"), Clip("Crash", 1.0f));
  AudioIndividualPlayer::CreateIndividualPlayer(s);
  engine_.LoadScene("Other");
  // Two frames are far shorter than the one second clip, so a missing player would mean the scene
  // change took it.
  Frames(2);
  EXPECT_NE(engine_.Find("IndividualAudioSource_Crash"), nullptr);
  EXPECT_EQ(Voices(), 1);
}

TEST_F(SoundComponentsTest, IndividualPlayerWithoutASourceIsNone) {
  EXPECT_EQ(AudioIndividualPlayer::CreateIndividualPlayer(nullptr), nullptr);
}

TEST_F(SoundComponentsTest, PlaySoundSoundsOnce) {
  engine::GameObject* crate = Create("Crate");
  auto* play = crate->AddComponent<PlaySound>();
  play->audioSource = SourceOn(crate, Clip("Break", 0.3f));
  play->Play();
  Frames(1);
  EXPECT_EQ(crate->GetComponent<engine::AudioSource>(), nullptr);  // moved away
  // The source has already left the crate, so a second Play must add no voice: the count stays at
  // one.
  play->Play();
  EXPECT_EQ(Voices(), 1);
  Seconds(0.4);
  EXPECT_EQ(Voices(), 0);
}

TEST_F(SoundComponentsTest, PlaySoundOnEnable) {
  engine::GameObject* obj = Create("Pickup");
  // The object is inactive while its fields are set. On an active one, enabling would come before
  // playOnEnable and the source were in place.
  obj->SetActive(false);
  auto* play = obj->AddComponent<PlaySound>();
  play->playOnEnable = true;
  play->audioSource = SourceOn(obj, Clip("Ding", 0.3f));
  obj->SetActive(true);
  EXPECT_NE(engine_.Find("IndividualAudioSource_Ding"), nullptr);
}

TEST_F(SoundComponentsTest, RandomClipComesFromTheList) {
  auto a = Clip("A", 0.1f), b = Clip("B", 0.1f);
  int seenA = 0, seenB = 0;
  // With an even, independent choice each clip is expected 20 times, and the chance that either
  // comes up five times or fewer is about one in 700,000.
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* obj = Create("Enemy");
    auto* source = SourceOn(obj, nullptr);
    auto* random = obj->AddComponent<SetRandomAudioClip>();
    random->clips = {a, b};
    // The list is filled after AddComponent returns, so the choice has to wait for this frame.
    Frames(1);
    ASSERT_TRUE(source->clip() == a || source->clip() == b);
    (source->clip() == a ? seenA : seenB) += 1;
  }
  EXPECT_GT(seenA, 5);
  EXPECT_GT(seenB, 5);
}

TEST_F(SoundComponentsTest, RandomClipWithoutASourceDoesNothing) {
  engine::GameObject* obj = Create("Silent");
  obj->AddComponent<SetRandomAudioClip>()->clips = {Clip("A", 0.1f)};
  Frames(1);
  EXPECT_EQ(Voices(), 0);
}

TEST(BackgroundDependedSoundFind, FirstMatchingPairOrNone) {
  auto musicA = Clip("MusicA", 0.1f), musicB = Clip("MusicB", 0.1f), musicC = Clip("MusicC", 0.1f);
  auto x = Clip("X", 0.1f), y = Clip("Y", 0.1f), z = Clip("Z", 0.1f);
  BackgroundDependedSound asset;
  // musicA is listed twice to show that order decides: x is found and z is not.
  asset.sounds = {{musicA, x}, {musicB, y}, {musicA, z}};
  EXPECT_EQ(asset.Find(musicA), x);
  EXPECT_EQ(asset.Find(musicB), y);
  EXPECT_EQ(asset.Find(musicC), nullptr);
  EXPECT_EQ(asset.Find(nullptr), nullptr);
}

TEST_F(SoundComponentsTest, MusicDependentSoundTakesTheClipOfTheCurrentMusic) {
  auto musicA = Clip("MusicA", 10.0f), musicB = Clip("MusicB", 10.0f);
  auto jingleA = Clip("JingleA", 1.0f), jingleB = Clip("JingleB", 1.0f);
  AudioController* ac = AudioController::Create();
  // The order is the reverse of the pairs in the asset below. Taking the asset's first pair
  // without looking at the music would give jingleA and fail the test.
  ac->musicClips = {musicB, musicA};
  Frames(1);
  auto asset = std::make_shared<BackgroundDependedSound>();
  asset->sounds = {{musicA, jingleA}, {musicB, jingleB}};

  engine::GameObject* panel = Create("WinPanel");
  auto* dependent = panel->AddComponent<BackgroundMusicDependentSound>();
  dependent->source = SourceOn(panel, nullptr);
  dependent->playOnAwake = true;
  dependent->dependentSounds = asset;
  Frames(1);
  EXPECT_EQ(dependent->source->clip(), jingleB);
  EXPECT_TRUE(dependent->source->isPlaying());
}

TEST_F(SoundComponentsTest, PlayButtonSoundUsesTheControllersClick) {
  AudioController* ac = AudioController::Create();
  // The click must be there even when the controller has no music to play.
  ac->musicClips = {};
  Frames(1);
  Create("Button")->AddComponent<PlayButtonSound>()->Play();
  EXPECT_TRUE(ac->buttonSound->isPlaying());
  // No frame has run since Play, so the click still stands at its start.
  EXPECT_EQ(ac->buttonSound->time(), 0.0f);
}
