/*
 * Measures the clips that GameSounds hands out by their samples. Measure makes one pass over a
 * clip for its peak, RMS and share of clipped samples, and ExpectAudible holds these and the
 * length against limits that differ for effects and music. The other tests look at the seam of
 * looping clips, at repeated and unknown names, and at loading sound libraries on an engine
 * fixture.
 */
#include "audio/game_sounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_library.h"
#include "audio/background_depended_sound.h"
#include "support/engine_fixture.h"

namespace {

struct Level {
  float peak = 0, rms = 0, clippedShare = 0;
};

Level Measure(const engine::AudioClip& clip) {
  Level l;
  double sum = 0;
  size_t clipped = 0;
  for (float v : clip.data()) {
    l.peak = std::max(l.peak, std::fabs(v));
    // Squares are summed in double: 30 seconds at 44100 Hz is 1,323,000 samples, enough for a
    // float sum to lose small terms.
    sum += static_cast<double>(v) * v;
    clipped += std::fabs(v) >= 0.999f;
  }
  size_t n = clip.data().size();
  // An empty clip measures as zero instead of dividing by zero.
  l.rms = n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
  l.clippedShare = n ? static_cast<float>(clipped) / static_cast<float>(n) : 0.0f;
  return l;
}

void ExpectAudible(const char* name, float minSeconds, float maxSeconds) {
  engine::ClipRef clip = GameSounds::Get(name);
  // ASSERT leaves this helper alone, so the caller's loop still tries the remaining names.
  ASSERT_NE(clip, nullptr) << name;
  EXPECT_EQ(clip->frequency(), 44100) << name;
  EXPECT_GE(clip->length(), minSeconds) << name;
  EXPECT_LE(clip->length(), maxSeconds) << name;
  Level l = Measure(*clip);
  EXPECT_GT(l.peak, 0.3f) << name;
  EXPECT_LE(l.peak, 1.0f) << name;
  EXPECT_GT(l.rms, 0.02f) << name;
  // Of 88200 samples, 88 may reach full scale; 89 fail.
  EXPECT_LT(l.clippedShare, 0.001f) << name;
}

}  // namespace

TEST(GameSounds, EveryEffectIsAudibleAndUnclipped) {
  for (const char* name : GameSounds::EffectNames()) ExpectAudible(name, 0.03f, 2.0f);
}

TEST(GameSounds, MusicLoopsLastFifteenToThirtySeconds) {
  for (const char* name : GameSounds::MusicNames()) ExpectAudible(name, 15.0f, 30.0f);
}

TEST(GameSounds, LoopsJoinWithoutAJump) {
  // Going from the last sample back to the first is no bigger a step than any inside the clip,
  // so the loop point can't be heard as a click.
  for (const char* name :
       {GameSounds::kSawLoop, GameSounds::kLaserHumLoop, GameSounds::kMusicArcade, GameSounds::kMusicLofi}) {
    engine::ClipRef clip = GameSounds::Get(name);
    ASSERT_NE(clip, nullptr);
    const auto& d = clip->data();
    float largest = 0.0f;
    for (size_t i = 1; i < d.size(); ++i) largest = std::max(largest, std::fabs(d[i] - d[i - 1]));
    EXPECT_LE(std::fabs(d.front() - d.back()), largest) << name;
  }
}

TEST(GameSounds, SameClipEveryTimeAndUnknownNamesAreNone) {
  EXPECT_EQ(GameSounds::Get(GameSounds::kExplosion), GameSounds::Get(GameSounds::kExplosion));
  EXPECT_EQ(GameSounds::Get("NoSuchSound"), nullptr);
}

class AudioAssetsTest : public testing_support::EngineTest {};

TEST_F(AudioAssetsTest, ShippedLibrariesLoad) {
  auto deaths = AudioLibrary::Load("EnemyDeathSounds");
  ASSERT_NE(deaths, nullptr);
  EXPECT_GE(deaths->clips.size(), 2u);
  EXPECT_NE(deaths->GetRandomClip(), nullptr);
  auto jingles = BackgroundDependedSound::Load("WinJingleByMusic");
  ASSERT_NE(jingles, nullptr);
  // The music is looked up by the clip from Get, so Get has to return the same clip each time.
  EXPECT_NE(jingles->Find(GameSounds::Get(GameSounds::kMusicArcade)), nullptr);
}

TEST_F(AudioAssetsTest, MissingLibraryIsNone) {
  engine::LogCapture log;
  EXPECT_EQ(AudioLibrary::Load("NoSuchLibrary"), nullptr);
  EXPECT_EQ(AudioLibrary().GetRandomClip(), nullptr);
}
