/*
 * Tests the mixer on its own, with no engine or device: voices are started directly, and time
 * moves either by rendering samples or by Advance(). Levels are judged by the RMS of rendered
 * output, positions and parameters by the getters. The tests cover the decibel conversion, the
 * group tree, the music low-pass filter, snapshot transitions and the life of voices. Each builds
 * its own mixer, so no parameter carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "audio_test_util.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/decibels.h"
#include "engine/core/log.h"

using engine::AudioGroup;
using engine::AudioMixer;

namespace {

// The result holds two interleaved values per frame. The last block is shortened to what is left:
// 22050 frames make 43 blocks of 512 and one of 34.
std::vector<float> RenderFrames(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  // In blocks, the way the device pulls audio.
  for (int done = 0; done < frames; done += 512) mixer.Render(out.data() + done * 2, std::min(512, frames - done));
  return out;
}

// Looping keeps a clip sounding when it is shorter than the render. The first 8820 values, 4410
// stereo frames or 0.1 s at 44100 Hz, are left out of the RMS so that settling does not colour the
// level. The voice goes on playing in the mixer afterwards.
float PlayedLevel(AudioMixer& mixer, const engine::ClipRef& clip, AudioGroup group, int frames = 22050) {
  engine::VoiceSettings s;
  s.group = group;
  s.loop = true;
  mixer.Play(mixer.NewOwnerId(), clip, s);
  return audio_test::Rms(RenderFrames(mixer, frames), 8820);
}

}  // namespace

TEST(Decibels, ConvertToLinearGain) {
  struct Case {
    float db, gain;
  };
  // Gain is 10^(dB/20), so -20 dB gives 0.1 and ±6.0206 dB gives double or half. From -80 dB down
  // the result counts as silence.
  const Case cases[] = {{0.0f, 1.0f},    {-6.0206f, 0.5f}, {-20.0f, 0.1f},
                        {6.0206f, 2.0f}, {-80.0f, 0.0f},   {-120.0f, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(engine::DbToGain(c.db), c.gain, 1e-4f) << c.db << " dB";
  // NaN turns into silence, so it can't spread into the samples.
  EXPECT_EQ(engine::DbToGain(std::numeric_limits<float>::quiet_NaN()), 0.0f);
  EXPECT_NEAR(engine::GainToDb(0.5f), -6.0206f, 1e-3f);
  EXPECT_EQ(engine::GainToDb(0.0f), engine::kSilentDb);
}

TEST(AudioMixer, ExposedParametersAreClampedAndUnknownNamesRefused) {
  engine::LogCapture log;
  AudioMixer mixer;
  float v = 1.0f;
  ASSERT_TRUE(mixer.GetFloat("EffectsVolume", v));
  EXPECT_EQ(v, 0.0f);
  // An out-of-range value is still accepted and reports true, but is stored clamped: -200 becomes
  // -80, and infinity becomes 20.
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -200.0f));
  mixer.GetFloat("MusicVolume", v);
  EXPECT_EQ(v, -80.0f);
  EXPECT_TRUE(mixer.SetFloat("GREffectsVolume", std::numeric_limits<float>::infinity()));
  mixer.GetFloat("GREffectsVolume", v);
  EXPECT_EQ(v, 20.0f);
  // NaN has no nearest limit to clamp to, so the earlier value of 20 stays.
  mixer.SetFloat("GREffectsVolume", std::numeric_limits<float>::quiet_NaN());
  mixer.GetFloat("GREffectsVolume", v);
  EXPECT_EQ(v, 20.0f);
  // Parameter names are case-sensitive, and an unknown one returns false.
  EXPECT_FALSE(mixer.SetFloat("effectsvolume", 0.0f));
  EXPECT_FALSE(mixer.GetFloat("Nope", v));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no exposed parameter named 'effectsvolume'"));
}

TEST(AudioMixer, GroupLevelsFollowTheTree) {
  // Muting Effects silences its child GREffects too, but not Music.
  AudioMixer mixer;
  mixer.SetFloat("EffectsVolume", -80.0f);
  // Compared exactly: a muted group must have a gain of true zero and not just a very small one.
  EXPECT_EQ(mixer.GroupGain(AudioGroup::GREffects), 0.0f);
  EXPECT_EQ(mixer.GroupGain(AudioGroup::Effects), 0.0f);
  EXPECT_EQ(mixer.GroupGain(AudioGroup::Music), 1.0f);
  // Effects goes back to 0 dB first, or its zero would hide the product checked below: 0.5 for
  // Master times 1 for Effects times 0.5 for GREffects is 0.25.
  mixer.SetFloat("EffectsVolume", 0.0f);
  mixer.SetFloat("MasterVolume", -6.0206f);
  mixer.SetFloat("GREffectsVolume", -6.0206f);
  EXPECT_NEAR(mixer.GroupGain(AudioGroup::GREffects), 0.25f, 1e-4f);
}

TEST(AudioMixer, MutedGroupRendersSilenceWhileOthersSound) {
  auto tone = audio_test::Tone(440.0f, 1.0f);
  struct Case {
    const char* param;
    AudioGroup group;
    bool silent;
  };
  // Muting reaches down the tree but not up or sideways: GREffects at -80 dB leaves its parent
  // Effects audible, while Master silences a group below it.
  const Case cases[] = {{"EffectsVolume", AudioGroup::GREffects, true},
                        {"EffectsVolume", AudioGroup::Music, false},
                        {"GREffectsVolume", AudioGroup::Effects, false},
                        {"MusicVolume", AudioGroup::Music, true},
                        {"MasterVolume", AudioGroup::Effects, true}};
  for (const Case& c : cases) {
    AudioMixer mixer;
    mixer.SetFloat(c.param, -80.0f);
    // The tone's amplitude of 0.5 means an RMS of about 0.354, so an unmuted group clears the 0.3
    // threshold.
    float level = PlayedLevel(mixer, tone, c.group);
    if (c.silent)
      EXPECT_EQ(level, 0.0f) << c.param << " → " << engine::AudioGroupName(c.group);
    else
      EXPECT_GT(level, 0.3f) << c.param << " → " << engine::AudioGroupName(c.group);
  }
}

TEST(AudioMixer, MusicLowPassCutsHighTonesAndPassesLowOnes) {
  // Plays one tone through the music group at a given cutoff. Comparing it with the same tone at
  // 22000 Hz cancels the tone's own level and leaves just the filter's effect.
  auto measure = [](float hz, float cutoff) {
    AudioMixer mixer;
    mixer.SetFloat("MusicLowPassCutoff", cutoff);
    return PlayedLevel(mixer, audio_test::Tone(hz, 1.0f), AudioGroup::Music);
  };
  const float high = measure(10000.0f, 1610.0f), highOpen = measure(10000.0f, 22000.0f);
  const float low = measure(200.0f, 1610.0f), lowOpen = measure(200.0f, 22000.0f);
  EXPECT_GT(highOpen, 0.3f);
  EXPECT_LT(high / highOpen, 0.05f);  // two poles at 1610 Hz: about -32 dB at 10 kHz
  EXPECT_GT(low / lowOpen, 0.95f);
  // The filter sits on the music group only.
  AudioMixer mixer;
  // The same cutoff and tone that were cut on Music must pass at full level on Effects.
  mixer.SetFloat("MusicLowPassCutoff", 1610.0f);
  EXPECT_GT(PlayedLevel(mixer, audio_test::Tone(10000.0f, 1.0f), AudioGroup::Effects), 0.3f);
}

TEST(AudioMixer, OutputStaysWithinFullScale) {
  AudioMixer mixer;
  auto loud = audio_test::Constant(0.9f, 0.5f);
  // Four voices at 0.9 add up to 3.6, far over full scale.
  for (int i = 0; i < 4; ++i) mixer.Play(mixer.NewOwnerId(), loud, {});
  std::vector<float> out = RenderFrames(mixer, 2048);
  for (float v : out) ASSERT_LE(std::fabs(v), 1.0f);
  // Exactly 1.0 shows that the sum is limited at full scale and not scaled down below it.
  EXPECT_EQ(out[100], 1.0f);
}

TEST(AudioMixer, SnapshotTransitionMovesParametersOverTime) {
  engine::LogCapture log;
  AudioMixer mixer;
  mixer.AddSnapshot({"Quiet", {{"MusicVolume", -40.0f}, {"MusicLowPassCutoff", 1000.0f}}});
  // A refused transition returns false and logs the name; the valid one after it starts from the
  // untouched defaults.
  EXPECT_FALSE(mixer.TransitionTo("Loud", 1.0f));
  EXPECT_TRUE(log.Contains("no snapshot named 'Loud'"));

  ASSERT_TRUE(mixer.TransitionTo("Quiet", 1.0f));
  EXPECT_EQ(mixer.currentSnapshot(), "Quiet");
  // Half of the one-second transition takes MusicVolume from 0 to -20 dB, so the blend is linear
  // in decibels.
  mixer.UpdateTransition(0.5f);
  float v = 0.0f;
  mixer.GetFloat("MusicVolume", v);
  EXPECT_NEAR(v, -20.0f, 1e-3f);
  EXPECT_TRUE(mixer.musicLowPassActive());
  // The steps add up to 1.1 s. The overshoot must land on the snapshot's exact values and end the
  // transition.
  mixer.UpdateTransition(0.6f);
  mixer.GetFloat("MusicVolume", v);
  EXPECT_EQ(v, -40.0f);
  EXPECT_FLOAT_EQ(mixer.musicCutoffHz(), 1000.0f);
  EXPECT_FALSE(mixer.inTransition());
}

TEST(AudioMixer, SetFloatTakesAParameterOutOfARunningTransition) {
  AudioMixer mixer;
  mixer.AddSnapshot({"Muffled", {{"MusicVolume", -40.0f}, {"MusicLowPassCutoff", 1610.0f}}});
  mixer.TransitionTo("Muffled", 1.0f);
  mixer.UpdateTransition(0.25f);
  // A value set by hand a quarter of the way in wins: the transition drops MusicVolume but still
  // carries the cutoff to its target.
  mixer.SetFloat("MusicVolume", 0.0f);
  mixer.UpdateTransition(1.0f);
  float v = -1.0f;
  mixer.GetFloat("MusicVolume", v);
  EXPECT_EQ(v, 0.0f);
  EXPECT_FLOAT_EQ(mixer.musicCutoffHz(), 1610.0f);
}

TEST(AudioMixer, ZeroTimeTransitionAppliesAtOnce) {
  AudioMixer mixer;
  mixer.AddSnapshot({"Game", {{"MusicLowPassCutoff", 1610.0f}}});
  // With a time of zero the values are in place on return, without an UpdateTransition() call.
  mixer.TransitionTo("Game", 0.0f);
  EXPECT_FLOAT_EQ(mixer.musicCutoffHz(), 1610.0f);
}

TEST(AudioMixer, VoicesEndLoopAndFollowPitch) {
  AudioMixer mixer;
  auto clip = audio_test::Tone(440.0f, 0.5f);
  engine::VoiceSettings once, looped, fast;
  looped.loop = true;
  fast.pitch = 2.0f;
  auto a = mixer.Play(1, clip, once), b = mixer.Play(2, clip, looped), c = mixer.Play(3, clip, fast);
  mixer.Advance(0.3);
  EXPECT_TRUE(mixer.IsActive(a));
  EXPECT_FALSE(mixer.IsActive(c));  // twice as fast: over after 0.25 s
  EXPECT_NEAR(mixer.Position(a), 0.3f, 1e-3f);
  // After 0.6 s the plain voice is past its 0.5 s end, while the looped one has wrapped round to
  // 0.1 s.
  mixer.Advance(0.3);
  EXPECT_FALSE(mixer.IsActive(a));
  ASSERT_TRUE(mixer.IsActive(b));
  EXPECT_NEAR(mixer.Position(b), 0.1f, 1e-3f);
  mixer.SetPaused(b, true);
  mixer.Advance(1.0);
  EXPECT_NEAR(mixer.Position(b), 0.1f, 1e-3f);
}

TEST(AudioMixer, EmptyOrMissingClipsPlayNothing) {
  AudioMixer mixer;
  // A handle of 0 means that no voice was started.
  EXPECT_EQ(mixer.Play(1, nullptr, {}), 0u);
  EXPECT_EQ(mixer.Play(1, engine::MakeMonoClip("empty", {}), {}), 0u);
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
  mixer.Render(nullptr, 64);  // harmless
}

TEST(AudioMixer, PausedOutputIsSilentAndHoldsVoices) {
  AudioMixer mixer;
  auto v = mixer.Play(1, audio_test::Constant(0.5f, 1.0f), {});
  mixer.SetOutputPaused(true);
  // Filled with ones so that silence has to be written; a buffer left alone would fail the RMS
  // check.
  std::vector<float> out(512, 1.0f);
  mixer.Render(out.data(), 256);
  // Advance() must hold the voices as well, so the position is still exactly 0 after rendering and
  // advancing.
  mixer.Advance(0.5);
  EXPECT_EQ(audio_test::Rms(out), 0.0f);
  EXPECT_EQ(mixer.Position(v), 0.0f);
  mixer.SetOutputPaused(false);
  mixer.Render(out.data(), 256);
  EXPECT_NEAR(out[300], 0.5f, 1e-4f);
}
