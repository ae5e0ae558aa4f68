/*
 * Checks that vibration requests pass through VibrationController to engine::Haptics when the
 * preference allows them and stop there when it does not. It also covers which controller is the
 * shared Instance across a scene change, and the names of the haptic types. Preferences and
 * request counts are static state, so the fixture resets them around the tests.
 */
#include "audio/vibration_controller.h"

#include <gtest/gtest.h>

#include "audio/audio_preferences.h"
#include "engine/core/log.h"
#include "engine/platform/haptics.h"
#include "support/engine_fixture.h"

namespace {

class VibrationTest : public testing_support::EngineTest {
 protected:
  VibrationTest() {
    AudioPreferences::Reset();
    engine::Haptics::ResetCounts();
  }
  // A test may leave its own vibration function in the preferences; it must not decide the outcome
  // of the next test.
  ~VibrationTest() override { AudioPreferences::Reset(); }
};

}  // namespace

TEST_F(VibrationTest, ExplosionsVibrateOnlyWhenAllowed) {
  engine::LogCapture log;
  auto* v = Create("Vibration")->AddComponent<VibrationController>();
  v->explosionVibration = engine::HapticType::HeavyImpact;
  EXPECT_EQ(VibrationController::Instance, v);

  // The preference is a function, and swapping it after the controller exists still takes effect.
  AudioPreferences::Current().vibration = [] { return false; };
  v->ExplosionVibrate();
  v->Haptic(engine::HapticType::MediumImpact);
  EXPECT_EQ(engine::Haptics::RequestCount(), 0);

  AudioPreferences::Current().vibration = [] { return true; };
  v->ExplosionVibrate();
  v->Haptic(engine::HapticType::MediumImpact);
  // Exactly one: the refused calls above were not saved up and sent later.
  EXPECT_EQ(engine::Haptics::RequestCount(engine::HapticType::HeavyImpact), 1);
  EXPECT_EQ(engine::Haptics::RequestCount(engine::HapticType::MediumImpact), 1);
  EXPECT_TRUE(log.Contains("Haptic: HeavyImpact"));
}

TEST_F(VibrationTest, LastControllerMadeIsTheInstanceAndItPersists) {
  engine_.RegisterScene("Next", [](engine::Scene&) {});
  Create("First")->AddComponent<VibrationController>();
  auto* second = Create("Second")->AddComponent<VibrationController>();
  EXPECT_EQ(VibrationController::Instance, second);
  engine_.LoadScene("Next");
  Frames(1);
  EXPECT_EQ(VibrationController::Instance, second);
  EXPECT_NE(engine_.Find("Second"), nullptr);
}

TEST(HapticTypes, NamesRoundTrip) {
  for (int i = 0; i < engine::kHapticTypeCount; ++i) {
    auto type = static_cast<engine::HapticType>(i);
    // This starts as the zero value, which equals the first type, so the ASSERT on the return
    // value is what proves that name was parsed.
    engine::HapticType parsed{};
    ASSERT_TRUE(engine::ParseHapticType(engine::HapticTypeName(type), parsed));
    EXPECT_EQ(parsed, type);
  }
  engine::HapticType out{};
  EXPECT_FALSE(engine::ParseHapticType("Rumble", out));
}
