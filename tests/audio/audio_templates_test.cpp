/*
 * Builds objects from JSON trees and checks that the audio components come out with their fields
 * filled in. The component types have to be registered before a tree is instantiated, which the
 * fixture does. Clip names, mixer groups and haptic types are written as text and must arrive as
 * real values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio/audio_controller.h"
#include "audio/audio_registry.h"
#include "audio/game_sounds.h"
#include "audio/vibration_controller.h"
#include "engine/assets/templates.h"
#include "engine/audio/audio_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "support/engine_fixture.h"

namespace {

class AudioTemplatesTest : public testing_support::EngineTest {
 protected:
  AudioTemplatesTest() {
    // The constructor runs for every test but the registration lasts for the whole process, so
    // this flag keeps it to one time.
    static bool registered = false;
    if (!registered) {
      engine::RegisterAudioComponents();
      RegisterGameAudioComponents();
      registered = true;
    }
  }
};

}  // namespace

// In the tree, "Music" and "Click" are the names of child objects, while the entries of musicClips
// are names of clips, so one component tests both kinds of reference.
TEST_F(AudioTemplatesTest, AuthoredControllerPlaysItsPlaylist) {
  auto tree = nlohmann::json::parse(R"({
    "name": "Audio",
    "components": [ { "type": "AudioController", "backgroundMusic": "Music", "buttonSound": "Click",
                      "musicClips": ["MusicLoopLofi", "MusicLoopArcade"] },
                    { "type": "VibrationController", "explosionVibration": "RigidImpact" } ],
    "children": [
      { "name": "Music", "components": [ { "type": "AudioSource", "playOnAwake": false,
                                           "outputAudioMixerGroup": "Music", "volume": 0.8 } ] },
      { "name": "Click", "components": [ { "type": "AudioSource", "playOnAwake": false, "clip": "ButtonClick" } ] } ] })");
  engine::GameObject* root = engine::Templates::InstantiateTree(tree, "Audio");
  ASSERT_NE(root, nullptr);
  Frames(1);
  AudioController* ac = AudioController::instance;
  ASSERT_NE(ac, nullptr);
  // The first name in the list must lead to the very clip that GameSounds hands out, and after one
  // frame it is already on the music source.
  EXPECT_EQ(ac->backgroundMusic->clip(), GameSounds::Get(GameSounds::kMusicLofi));
  EXPECT_TRUE(ac->backgroundMusic->isPlaying());
  EXPECT_EQ(ac->backgroundMusic->outputAudioMixerGroup(), engine::AudioGroup::Music);
  EXPECT_EQ(ac->buttonSound->clip(), GameSounds::Get(GameSounds::kButtonClick));
  EXPECT_EQ(VibrationController::Instance->explosionVibration, engine::HapticType::RigidImpact);
}

TEST_F(AudioTemplatesTest, UnknownClipNameIsReportedAndTheRestLoads) {
  // Created before the tree is built, so that it catches the message logged during loading.
  engine::LogCapture log;
  auto tree = nlohmann::json::parse(R"({
    "name": "Box",
    "components": [ { "type": "AudioSource", "clip": "NoSuchClip", "volume": 0.5 } ] })");
  engine::GameObject* box = engine::Templates::InstantiateTree(tree, "Box");
  ASSERT_NE(box, nullptr);
  auto* source = box->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->clip(), nullptr);
  // The volume comes after the bad clip name in the JSON and must still be applied: one bad field
  // leaves its own value empty and does not stop the rest.
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  EXPECT_TRUE(log.Contains("unknown audio clip 'NoSuchClip'"));
}
