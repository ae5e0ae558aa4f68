/*
 * Tests how sounds are made and stored: clips clean up their samples, the synth turns envelopes,
 * noise and notes into buffers, and the bank makes clips on demand. The synth tests compare single
 * samples at known times, with Buffer::Index turning seconds into a sample index.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_bank.h"
#include "engine/core/log.h"

namespace synth = engine::synth;

TEST(AudioClip, ClampsBadSamplesAndDropsAHalfFrame) {
  // Five values on two channels make two frames, and the lone 0.1 is dropped. Sample() takes the
  // frame and then the channel: 2.0 is clamped to 1, NaN becomes 0 and -3.0 becomes -1.
  engine::AudioClip clip("c", 2, 44100, {0.5f, 2.0f, NAN, -3.0f, 0.1f});
  EXPECT_EQ(clip.samples(), 2);
  EXPECT_EQ(clip.Sample(0, 1), 1.0f);
  EXPECT_EQ(clip.Sample(1, 0), 0.0f);
  EXPECT_EQ(clip.Sample(1, 1), -1.0f);
  EXPECT_FLOAT_EQ(engine::AudioClip("m", 1, 44100, std::vector<float>(22050)).length(), 0.5f);
}

TEST(Synth, EnvelopeShape) {
  synth::Adsr env{0.1f, 0.1f, 0.5f, 0.2f};
  struct Case {
    float t, level;
  };
  // With the note released at 1.0 s, t = 1.1 is halfway through the 0.2 s release, so the sustain
  // level of 0.5 has fallen to 0.25.
  const Case cases[] = {{-1.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f},
                        {0.5f, 0.5f},  {1.1f, 0.25f}, {1.2f, 0.0f}, {5.0f, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(env.Level(c.t, 1.0f), c.level, 1e-4f) << "t=" << c.t;
  // Released during the attack: falls from where it was, not from the sustain level.
  EXPECT_NEAR(env.Level(0.15f, 0.05f), 0.25f, 1e-4f);
}

TEST(Synth, NoiseRepeatsForTheSameSeed) {
  synth::Noise a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    float x = a.Next();
    EXPECT_EQ(x, b.Next());
    EXPECT_LE(std::fabs(x), 1.0f);
    // One difference in 100 values is enough, since two seeds may agree on a single value.
    differs |= x != c.Next();
  }
  EXPECT_TRUE(differs);
}

TEST(Synth, NoteLandsAtItsPitchAndTime) {
  synth::Buffer b(1.0f);
  synth::Instrument sine;
  sine.wave = synth::Wave::Sine;
  // No attack, decay or release, so the note has full level for its whole length and sharp edges
  // to test against.
  sine.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
  synth::PlayNote(b, sine, 0.5f, 0.4f, 69.0f);  // A4
  EXPECT_EQ(b.at(synth::Buffer::Index(0.4f)), 0.0f);
  // Count zero crossings over the held part: 440 Hz gives about 2 × 440 × 0.4.
  int crossings = 0;
  for (int i = synth::Buffer::Index(0.5f) + 1; i < synth::Buffer::Index(0.9f); ++i)
    crossings += (b.at(i - 1) < 0.0f) != (b.at(i) < 0.0f);
  EXPECT_NEAR(crossings, 352, 3);
  EXPECT_EQ(b.at(synth::Buffer::Index(0.95f)), 0.0f);
}

TEST(Synth, FoldedTailMakesTheLoopShorter) {
  synth::Buffer b(1.5f);
  b.at(b.size() - 1) = 0.5f;  // rings past the loop point...
  // Folding 0.5 s shortens 1.5 s to 1.0 s and moves the tail back by that second, so the last
  // sample lands just before 0.5 s.
  b.FoldTailIntoStart(0.5f);
  EXPECT_EQ(b.size(), synth::Buffer::Index(1.0f));
  EXPECT_EQ(b.at(synth::Buffer::Index(0.5f) - 1), 0.5f);  // ...and is heard right after the start
}

TEST(ClipBank, MakesEachClipOnceAndLogsUnknownNames) {
  engine::LogCapture log;
  // The bank is shared by the whole process, so the test uses names of its own. The maker captures
  // a local by reference and must run before the test returns.
  auto& bank = engine::ClipBank::Instance();
  int made = 0;
  bank.Register(
      "test.blip",
      [&made] {
        ++made;
        return engine::MakeMonoClip("test.blip", std::vector<float>(10, 0.1f));
      },
      /*lazy=*/true);
  EXPECT_FALSE(bank.IsMade("test.blip"));
  auto a = bank.Get("test.blip"), b = bank.Get("test.blip");
  EXPECT_EQ(a, b);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(bank.Get("test.nothing"), nullptr);
  // The second miss must not log again.
  bank.Get("test.nothing");
  EXPECT_EQ(log.Count("Audio clip 'test.nothing' was not found"), 1);
}
