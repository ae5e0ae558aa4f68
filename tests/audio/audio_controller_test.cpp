/*
 * Drives the audio controller through engine frames and checks what reaches the mixer, the music
 * source and the button sound. Most tests create a controller, give it a playlist, advance time
 * and then compare volumes, clips or playback positions. Saved options, the controller's instance
 * pointer and the game's events are shared by the whole process, so the options are reset around
 * tests. Several tests depend on order: options and clips have to be in place before the frame in
 * which the controller starts.
 */
#include "audio/audio_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio/audio_preferences.h"
#include "core/game_actions.h"
#include "engine/audio/audio_mixer.h"
#include "engine/ui/button.h"
#include "support/engine_fixture.h"

namespace {

// Builds a constant, non-silent clip of the given length at 44100 samples a second, so 0.1 s takes
// 4410 samples.
engine::ClipRef Piece(const char* name, float seconds) {
  return engine::MakeMonoClip(name, std::vector<float>(static_cast<size_t>(seconds * 44100.0f), 0.2f));
}

// A controller like the start-up scene's, with short pieces so tests can hear the playlist turn.
class AudioControllerTest : public testing_support::EngineTest {
 protected:
  // The options outlive a single test, so they are reset on both sides: neither an earlier test
  // nor this one can affect the next.
  AudioControllerTest() { AudioPreferences::Reset(); }
  ~AudioControllerTest() override { AudioPreferences::Reset(); }

  // The clips are set after Create returns, so this relies on the playlist not being read until a
  // later frame. An empty list gives a controller without music.
  AudioController* MakeController(std::vector<engine::ClipRef> clips) {
    AudioController* c = AudioController::Create();
    c->musicClips = std::move(clips);
    return c;
  }
  float Param(const char* name) {
    // An odd starting value, so a parameter the mixer does not know fails the comparison instead
    // of passing as 0.
    float v = 1234.0f;
    engine_.GetSystem<engine::AudioMixer>().GetFloat(name, v);
    return v;
  }
  AudioController* second_ = nullptr;
};

}  // namespace

// Each case is its own run: an engine of its own, saved options set before the controller starts.
TEST(AudioControllerStart, SavedOptionsSetTheMixer) {
  struct Case {
    bool sound, music;
  };
  // This test does not use the fixture, so it silences the console itself and turns it back on at
  // the end.
  engine::Log::SetConsoleEnabled(false);
  for (Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
    engine::Engine run(testing_support::TestConfig());
    // The options are functions that the controller calls. They must be in place before it starts,
    // and they copy c, so they do not depend on the loop variable.
    AudioPreferences::Current().sound = [c] { return c.sound; };
    AudioPreferences::Current().music = [c] { return c.music; };
    AudioController* ac = AudioController::Create();
    // One step is enough for the controller to start and pass the options on to the mixer.
    run.Tick(0.02);
    float effects = 1, music = 1;
    run.GetSystem<engine::AudioMixer>().GetFloat("EffectsVolume", effects);
    run.GetSystem<engine::AudioMixer>().GetFloat("MusicVolume", music);
    // An option that is on gives 0 and one that is off gives -80; the starting value 1 is neither,
    // so an unset parameter is noticed.
    EXPECT_EQ(effects, c.sound ? 0.0f : -80.0f);
    EXPECT_EQ(music, c.music ? 0.0f : -80.0f);
    EXPECT_EQ(ac->IsMasterMuted(), !c.sound);
    EXPECT_EQ(ac->IsMusicMuted(), !c.music);
  }
  AudioPreferences::Reset();
  engine::Log::SetConsoleEnabled(true);
}

TEST_F(AudioControllerTest, SwitchesSetOnlyZeroOrMinusEighty) {
  AudioController* ac = MakeController({});
  // True means muted here, the opposite sense of the saved options, where true means audible.
  ac->ToggleEffectsAudio(true);
  ac->ToggleMusicAudio(true);
  ac->MuteInGameSounds(true);
  EXPECT_EQ(Param("EffectsVolume"), -80.0f);
  EXPECT_EQ(Param("MusicVolume"), -80.0f);
  EXPECT_EQ(Param("GREffectsVolume"), -80.0f);
  ac->ToggleEffectsAudio(false);
  ac->ToggleMusicAudio(false);
  ac->MuteInGameSounds(false);
  EXPECT_EQ(Param("EffectsVolume"), 0.0f);
  EXPECT_EQ(Param("MusicVolume"), 0.0f);
  EXPECT_EQ(Param("GREffectsVolume"), 0.0f);
  EXPECT_FALSE(ac->IsMasterMuted());
}

TEST_F(AudioControllerTest, GameSnapshotMuffleMusicAndMenuOpensIt) {
  AudioController* ac = MakeController({});
  Frames(1);
  EXPECT_FALSE(ac->lowPassFilterEnabled());
  ac->TransitionToGameSnapshoot();
  // The filter is checked half a second after the call, which leaves time for the change of
  // snapshot to finish.
  Seconds(0.5);
  EXPECT_TRUE(ac->lowPassFilterEnabled());
  EXPECT_FLOAT_EQ(ac->lowPassCutoff(), 1610.0f);
  ac->TransitionToMenuSnapshoot();
  Seconds(0.5);
  EXPECT_FALSE(ac->lowPassFilterEnabled());
}

TEST_F(AudioControllerTest, PlaylistStartsWithTheFirstPieceAndWraps) {
  auto a = Piece("A", 0.1f), b = Piece("B", 0.1f), c = Piece("C", 0.1f);
  AudioController* ac = MakeController({a, b, c});
  std::vector<const engine::AudioClip*> played;
  // A piece of 0.1 s lasts about five frames of 0.02 s, so 40 frames leave ample room for the
  // fourth piece, and the limit ends the loop if the playlist gets stuck.
  for (int i = 0; i < 40 && played.size() < 5; ++i) {
    Frames(1);
    const engine::AudioClip* now = ac->backgroundMusic->clip().get();
    // Notes a clip only when it differs from the last one noted, so several frames of one piece
    // count once.
    if (now && (played.empty() || played.back() != now)) played.push_back(now);
  }
  ASSERT_GE(played.size(), 4u);
  EXPECT_EQ(played[0], a.get());
  EXPECT_EQ(played[1], b.get());
  EXPECT_EQ(played[2], c.get());
  EXPECT_EQ(played[3], a.get());
  EXPECT_TRUE(ac->playlistRunning());
}

TEST_F(AudioControllerTest, PlaylistStartsOnce) {
  AudioController* ac = MakeController({Piece("Long", 5.0f)});
  Frames(5);
  float t = ac->backgroundMusic->time();
  ac->PlayBackgroungMusic();  // already running: the piece goes on
  EXPECT_NEAR(ac->backgroundMusic->time(), t, 1e-4f);
  // Five frames are about 0.1 s. The position must be clearly above zero, or a restart would look
  // the same as playing on.
  EXPECT_GT(t, 0.05f);
}

TEST_F(AudioControllerTest, LevelLoadDipsTheMusicAndBringsItBack) {
  AudioController* ac = MakeController({Piece("Long", 10.0f)});
  Frames(2);
  // This is the volume the dip has to find and return to.
  ac->backgroundMusic->SetVolume(0.8f);
  GameActions::OnLevelLoaded.Raise(nullptr);
  // (frames of 0.02 s after the load, lowest allowed volume, highest allowed volume)
  struct Check {
    int frame;
    float lo, hi;
  };
  // At 0.02 s a frame, the music is fading at 0.10 s, silent from 0.30 s to 2.24 s, rising at 2.40
  // s and back at 0.8 by 2.56 s. Equal limits demand an exact value, apart from the small
  // tolerance.
  const Check checks[] = {{5, 0.3f, 0.79f},  {15, 0.0f, 0.0f},  {75, 0.0f, 0.0f}, {112, 0.0f, 0.0f},
                          {120, 0.2f, 0.7f}, {128, 0.8f, 0.8f}, {200, 0.8f, 0.8f}};
  int now = 0;
  for (const Check& c : checks) {
    // Advances by the difference from the last check, for example 15 - 5 = 10 frames, so the table
    // must stay in rising order.
    Frames(c.frame - now);
    now = c.frame;
    float v = ac->backgroundMusic->volume();
    EXPECT_GE(v, c.lo - 1e-4f) << "at " << c.frame * 0.02 << " s";
    EXPECT_LE(v, c.hi + 1e-4f) << "at " << c.frame * 0.02 << " s";
  }
}

TEST_F(AudioControllerTest, SecondLoadDuringADipStillRestoresTheOriginalVolume) {
  AudioController* ac = MakeController({Piece("Long", 10.0f)});
  Frames(2);
  ac->backgroundMusic->SetVolume(0.8f);
  GameActions::OnLevelLoaded.Raise(nullptr);
  // One second in, the music is silent. A second load that took the current volume as the one to
  // restore would leave it at 0 for good.
  Seconds(1.0);
  GameActions::OnLevelLoaded.Raise(nullptr);
  Seconds(3.0);
  EXPECT_FLOAT_EQ(ac->backgroundMusic->volume(), 0.8f);
}

TEST_F(AudioControllerTest, SecondControllerRemovesItselfAndTheMusicPlaysOn) {
  // The callback runs when the scene loads, so the second controller appears while the first is
  // still playing.
  engine_.RegisterScene("Next", [this](engine::Scene&) { second_ = AudioController::Create(); });
  AudioController* first = MakeController({Piece("Long", 10.0f)});
  Seconds(0.5);
  const engine::AudioClip* clip = first->backgroundMusic->clip().get();
  float before = first->backgroundMusic->time();

  engine_.LoadScene("Next");
  Frames(2);
  EXPECT_EQ(AudioController::instance, first);
  // The newcomer must be gone from the scene, not just left out of the instance pointer.
  EXPECT_EQ(engine_.FindObjectsOfType<AudioController>().size(), 1u);
  EXPECT_TRUE(first->backgroundMusic->isPlaying());
  EXPECT_EQ(first->backgroundMusic->clip().get(), clip);
  EXPECT_GT(first->backgroundMusic->time(), before);  // no restart
  // Only the first controller's music voice sounds.
  EXPECT_EQ(engine_.GetSystem<engine::AudioMixer>().ActiveVoiceCount(), 1);
}

TEST_F(AudioControllerTest, ControllerSurvivesSceneChanges) {
  // The new scene creates nothing, so a controller found after the change must be the old one.
  engine_.RegisterScene("Menu", [](engine::Scene&) {});
  AudioController* ac = MakeController({Piece("Long", 10.0f)});
  engine_.LoadScene("Menu");
  Frames(2);
  EXPECT_EQ(AudioController::instance, ac);
  EXPECT_TRUE(ac->backgroundMusic->isPlaying());
}

TEST_F(AudioControllerTest, AnyButtonClickPlaysTheButtonSoundWhileEnabled) {
  AudioController* ac = MakeController({});
  Frames(1);
  engine::Button::onAnyClick.Raise();
  EXPECT_TRUE(ac->buttonSound->isPlaying());
  // Stopped by hand, or the first click's sound might still be playing and hide whether the second
  // click was ignored.
  ac->buttonSound->Stop();
  ac->SetEnabled(false);
  engine::Button::onAnyClick.Raise();
  EXPECT_FALSE(ac->buttonSound->isPlaying());
}

TEST_F(AudioControllerTest, ApplicationPauseHoldsTheMix) {
  AudioController* ac = MakeController({Piece("Long", 10.0f)});
  Frames(3);
  float before = ac->backgroundMusic->time();
  engine_.SetApplicationPaused(true);
  EXPECT_TRUE(engine_.GetSystem<engine::AudioMixer>().outputPaused());
  // A whole second is requested from the mixer, yet the position below must not move.
  engine_.GetSystem<engine::AudioMixer>().Advance(1.0);  // what the sound device would pull meanwhile
  EXPECT_FLOAT_EQ(ac->backgroundMusic->time(), before);
  engine_.SetApplicationPaused(false);
  Frames(1);
  // After resuming, the piece goes on from where it was held.
  EXPECT_GT(ac->backgroundMusic->time(), before);
}
