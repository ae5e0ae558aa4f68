/*
 * Checks an audio source through the whole engine: the tests run game time with Seconds() or
 * Frames() and then ask both the source and the mixer what is sounding. The source reports on its
 * own clip, while the mixer's voice count also includes one-shots. The volume test renders samples
 * by hand to see the levels that come out.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "engine/audio/audio_mixer.h"
#include "support/engine_fixture.h"

using engine::AudioMixer;
using engine::AudioSource;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
 protected:
  // Switching off playOnAwake before the first frame leaves the start to the test's own Play()
  // call.
  AudioSource* MakeSource(engine::ClipRef clip, bool loop = false) {
    auto* s = Create("Source")->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->SetClip(std::move(clip));
    s->SetLoop(loop);
    return s;
  }
  AudioMixer& mixer() { return engine_.GetSystem<AudioMixer>(); }
};

}  // namespace

TEST_F(AudioSourceTest, PlayRunsForTheClipLengthThenStops) {
  AudioSource* s = MakeSource(audio_test::Tone(300.0f, 0.5f));
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  Seconds(0.3);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.3f, 0.03f);
  // Brings the total to 0.6 s, past the end of the 0.5 s clip.
  Seconds(0.3);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(mixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingPastTheEnd) {
  AudioSource* s = MakeSource(audio_test::Tone(300.0f, 0.5f), /*loop=*/true);
  s->Play();
  // 1.3 s is two full passes of 0.5 s plus 0.3 s, which is the position expected below.
  Seconds(1.3);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.3f, 0.03f);
  // Clearing the loop lets the current pass run out: 0.3 s + 0.3 s is past the 0.5 s end.
  s->SetLoop(false);
  Seconds(0.3);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotEndsOnItsOwnAndStopEndsItEarly) {
  // The source has no clip of its own; each one-shot brings its clip along.
  AudioSource* s = MakeSource(nullptr);
  auto hit = audio_test::Tone(800.0f, 0.2f);
  s->PlayOneShot(hit, 0.5f);
  s->PlayOneShot(hit);
  EXPECT_EQ(mixer().ActiveVoiceCount(), 2);
  EXPECT_FALSE(s->isPlaying());  // one-shots are not the source's clip
  Seconds(0.3);
  EXPECT_EQ(mixer().ActiveVoiceCount(), 0);

  s->PlayOneShot(hit);
  s->Stop();
  EXPECT_EQ(mixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayRestarts) {
  AudioSource* s = MakeSource(audio_test::Tone(300.0f, 1.0f));
  s->Play();
  Seconds(0.4);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // Time spent paused must not move the position, so it still reads 0.4 s after UnPause().
  Seconds(0.4);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.4f, 0.03f);
  s->Play();
  EXPECT_NEAR(s->time(), 0.0f, 1e-4f);
}

TEST_F(AudioSourceTest, VolumeAndGroupReachWhatIsPlaying) {
  AudioSource* s = MakeSource(audio_test::Constant(0.5f, 1.0f));
  s->Play();
  // 128 stereo frames, left and right interleaved, so out[200] is the left sample of frame 100.
  std::vector<float> out(256);
  mixer().Render(out.data(), 128);
  EXPECT_NEAR(out[200], 0.5f, 1e-4f);
  s->SetVolume(0.5f);
  // Levels are read from the second block after a change, which leaves the first for the gain to
  // settle.
  mixer().Render(out.data(), 128);
  mixer().Render(out.data(), 128);
  EXPECT_NEAR(out[200], 0.25f, 1e-4f);
  mixer().SetFloat("MusicVolume", -80.0f);
  s->SetOutputAudioMixerGroup(engine::AudioGroup::Music);
  mixer().Render(out.data(), 128);
  mixer().Render(out.data(), 128);
  EXPECT_EQ(out[200], 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsBeforeTheFirstFrameAndDisableStops) {
  auto* s = Create("Auto")->AddComponent<AudioSource>();
  s->SetClip(audio_test::Tone(300.0f, 2.0f));
  // Adding the component does not start it yet, which leaves time to set the clip before the first
  // frame.
  EXPECT_FALSE(s->isPlaying());
  Frames(1);
  EXPECT_TRUE(s->isPlaying());
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(mixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, DestroyingTheObjectSilencesIt) {
  AudioSource* s = MakeSource(audio_test::Tone(300.0f, 2.0f), true);
  s->Play();
  // Destruction waits for the end of the frame, so one frame has to run before the voices are
  // counted.
  engine_.Destroy(s->gameObject());
  Frames(1);
  EXPECT_EQ(mixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, HeadlessEngineNeverOpensADevice) {
  MakeSource(audio_test::Tone(300.0f, 0.5f))->Play();
  Frames(3);
  EXPECT_FALSE(mixer().hasDevice());
}
