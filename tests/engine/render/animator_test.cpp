#include "engine/render/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "animator_fixture.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/rig_atlas.h"
#include "engine/render/rig_piece_renderer.h"

using namespace engine;

namespace {

// A one-bone character: "Body/Arm", with clips that turn, move, hide and re-dress the arm.
class AnimatorTest : public testing_support::TempResourcesTest {
 protected:
  void SetUp() override {
    Write("Animations/Clips/Wave.json", R"({"length": 1, "loop": true,
      "curves": [{"bone": "Arm", "property": "rotation", "keys": [[0, 0], [1, 90]]}],
      "events": [{"time": 0.5, "name": "Mid"}]})");
    Write("Animations/Clips/Once.json", R"({"length": 0.5, "loop": false,
      "curves": [{"bone": "Arm", "property": "position", "keys": [[0, [0, 0]], [0.5, [1, 0]]]},
                 {"bone": "Arm", "property": "piece", "keys": [[0, "A"], [0.25, "B"]]}],
      "events": [{"time": 0, "name": "Start"}, {"time": 0.5, "name": "End"}]})");
    Write("Animations/Clips/Hide.json", R"({"length": 1, "loop": true,
      "curves": [{"bone": "Arm", "property": "active", "keys": [[0, false]]}]})");
    Write("Animations/Test.json", R"({
      "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Flag", "type": "bool"},
                     {"name": "Mode", "type": "int"}, {"name": "Speed", "type": "float"}],
      "defaultState": "Wave",
      "states": [{"name": "Wave", "clip": "Wave"}, {"name": "Once", "clip": "Once"},
                 {"name": "Hide", "clip": "Hide"}, {"name": "Fast", "clip": "Wave", "speed": 2}],
      "transitions": [
        {"from": "Wave", "to": "Once", "conditions": [{"parameter": "Go"}]},
        {"from": "Once", "to": "Wave", "exitTime": 1},
        {"from": "Wave", "to": "Hide", "conditions": [{"parameter": "Flag", "mode": "if"}]},
        {"from": "Hide", "to": "Wave", "conditions": [{"parameter": "Flag", "mode": "ifNot"}]},
        {"from": "Wave", "to": "Fast", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}]},
        {"from": "AnyState", "to": "Once", "conditions": [{"parameter": "Mode", "mode": "equals", "threshold": 2}]}]})");
    atlas_ = Atlas();

    body_ = GameObject::Create("Body");
    arm_ = GameObject::Create("Arm", body_->transform());
    arm_->transform()->SetLocalPosition({0, 2});
    piece_ = arm_->AddComponent<RigPieceRenderer>();
    piece_->SetPiece(atlas_, "A");
    animator_ = body_->AddComponent<Animator>();
    ASSERT_TRUE(animator_->SetController("Test"));
    animator_->onAnimationEvent.Subscribe(CallbackKey::Slot(this, 1),
                                          [this](const std::string& name) { events_.push_back(name); });
  }

  static std::shared_ptr<const RigAtlas> Atlas() {
    std::string error;
    auto j = nlohmann::json::parse(R"({"pieces": {
      "A": {"shapes": [{"type": "circle", "radius": 0.5}]},
      "B": {"shapes": [{"type": "circle", "radius": 0.25}]}}})");
    return RigAtlas::FromJson("TestAtlas", j, error);
  }

  // Whole frames of the fixed step, so clip times land exactly.
  void Steps(double seconds) { Frames(static_cast<int>(std::lround(seconds / 0.02))); }

  int Count(const std::string& name) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), name));
  }

  std::shared_ptr<const RigAtlas> atlas_;
  GameObject* body_ = nullptr;
  GameObject* arm_ = nullptr;
  RigPieceRenderer* piece_ = nullptr;
  Animator* animator_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndSamplesItsClip) {
  EXPECT_EQ(animator_->currentStateName(), "Wave");
  Steps(0.3);
  EXPECT_NEAR(arm_->transform()->localRotation(), 27.0f, 0.01f);
  EXPECT_NEAR(animator_->normalizedTime(), 0.3f, 1e-4f);
  Steps(1.0);
  EXPECT_NEAR(animator_->normalizedTime(), 1.3f, 1e-4f);  // unwrapped across loops
  EXPECT_NEAR(arm_->transform()->localRotation(), 27.0f, 0.01f);
}

TEST_F(AnimatorTest, TriggerFiresOnceAndIsUsedUp) {
  Frames(3);
  animator_->SetTrigger("Go");
  Frames(1);
  EXPECT_EQ(animator_->currentStateName(), "Once");
  // Once leaves at its exit time; the used trigger does not send it straight back.
  Steps(0.6);
  EXPECT_EQ(animator_->currentStateName(), "Wave");
  Steps(0.5);
  EXPECT_EQ(animator_->currentStateName(), "Wave");
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
  animator_->Play("Hide");
  animator_->SetTrigger("Go");  // Hide has no transition on Go: the trigger waits
  Frames(2);
  animator_->ResetTrigger("Go");
  animator_->Play("Wave");
  Frames(2);
  EXPECT_EQ(animator_->currentStateName(), "Wave");
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheClipToEnd) {
  animator_->Play("Once");
  Steps(0.4);
  EXPECT_EQ(animator_->currentStateName(), "Once");
  EXPECT_NEAR(arm_->transform()->localPosition().x, 0.8f, 0.01f);
  Steps(0.2);
  EXPECT_EQ(animator_->currentStateName(), "Wave");
  // Back in a state that does not move the arm, it returns to where it stood.
  EXPECT_NEAR(arm_->transform()->localPosition().x, 0.0f, 1e-5f);
  EXPECT_NEAR(arm_->transform()->localPosition().y, 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, BoolSwitchesBothWaysAndDrivesTheActiveFlag) {
  Frames(1);
  animator_->SetBool("Flag", true);
  Frames(1);
  EXPECT_EQ(animator_->currentStateName(), "Hide");
  EXPECT_FALSE(arm_->activeSelf());
  animator_->SetBool("Flag", false);
  Frames(1);
  EXPECT_EQ(animator_->currentStateName(), "Wave");
  EXPECT_TRUE(arm_->activeSelf());
}

TEST_F(AnimatorTest, ConditionsOnNumbers) {
  struct Case {
    const char* what;
    int mode;
    float speed;
    const char* expected;
  } cases[] = {
      {"int equal", 2, 0.0f, "Once"},
      {"int different", 3, 0.0f, "Wave"},
      {"float above", 0, 0.6f, "Fast"},
      {"float at threshold", 0, 0.5f, "Wave"},
  };
  for (const auto& c : cases) {
    animator_->SetInteger("Mode", 0);
    animator_->SetFloat("Speed", 0.0f);
    animator_->Play("Wave");
    Frames(1);
    animator_->SetInteger("Mode", c.mode);
    animator_->SetFloat("Speed", c.speed);
    Frames(1);
    EXPECT_EQ(animator_->currentStateName(), c.expected) << c.what;
  }
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
  animator_->SetInteger("Mode", 2);
  Frames(1);
  ASSERT_EQ(animator_->currentStateName(), "Once");
  Steps(0.2);
  EXPECT_GT(animator_->normalizedTime(), 0.35f);  // still running, not re-entered every frame
}

TEST_F(AnimatorTest, StateSpeedScalesItsClip) {
  animator_->Play("Fast");
  Steps(0.2);
  EXPECT_NEAR(arm_->transform()->localRotation(), 36.0f, 0.01f);
}

TEST_F(AnimatorTest, LoopEventsFireOncePerPass) {
  Steps(2.9);
  EXPECT_EQ(Count("Mid"), 3);  // at 0.5, 1.5 and 2.5
}

TEST_F(AnimatorTest, OnceClipEventsFireOnceIncludingTheFirstFrame) {
  animator_->Play("Once");
  Steps(0.45);
  EXPECT_EQ(Count("Start"), 1);
  EXPECT_EQ(Count("End"), 0);
  Steps(0.5);
  EXPECT_EQ(Count("Start"), 1);
  EXPECT_EQ(Count("End"), 1);
}

TEST_F(AnimatorTest, PieceSwapsFollowTheClipAndRestore) {
  animator_->Play("Once");
  Steps(0.1);
  EXPECT_EQ(piece_->pieceName(), "A");
  Steps(0.2);
  EXPECT_EQ(piece_->pieceName(), "B");
  EXPECT_EQ(piece_->piece(), atlas_->Find("B"));
  Steps(0.4);  // back in Wave, which shows the rest piece
  EXPECT_EQ(piece_->pieceName(), "A");
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesThePoseExactly) {
  Steps(0.3);
  float rotation = arm_->transform()->localRotation();
  float time = animator_->normalizedTime();
  animator_->SetEnabled(false);
  arm_->transform()->SetLocalRotation(rotation + 10.0f);  // physics moves the bone meanwhile
  animator_->SetTrigger("Go");
  Steps(1.0);
  EXPECT_FLOAT_EQ(arm_->transform()->localRotation(), rotation + 10.0f);
  EXPECT_FLOAT_EQ(animator_->normalizedTime(), time);
  EXPECT_EQ(animator_->currentStateName(), "Wave");
  EXPECT_TRUE(events_.empty());
}

TEST_F(AnimatorTest, CrossFadeBlendsThenArrives) {
  Steps(0.5);  // arm at 45 degrees
  animator_->CrossFade("Fast", 0.2f);
  Steps(0.1);
  EXPECT_TRUE(animator_->IsInTransition());
  EXPECT_EQ(animator_->nextStateName(), "Fast");
  // Halfway between Wave (54 degrees by now) and Fast (18 degrees, 0.1 s in at double speed).
  EXPECT_NEAR(arm_->transform()->localRotation(), 36.0f, 0.01f);
  Steps(0.1);
  EXPECT_FALSE(animator_->IsInTransition());
  EXPECT_EQ(animator_->currentStateName(), "Fast");
  EXPECT_NEAR(arm_->transform()->localRotation(), 36.0f, 0.01f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
  LogCapture log;
  animator_->Play("Nowhere");
  animator_->SetTrigger("Nothing");
  animator_->SetBool("Go", true);  // a trigger, not a bool
  EXPECT_EQ(animator_->currentStateName(), "Wave");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "state 'Nowhere' could not be found"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "parameter 'Nothing' does not exist"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetBool on parameter 'Go'"));
  Frames(2);
  EXPECT_EQ(animator_->currentStateName(), "Wave");
}

TEST_F(AnimatorTest, BadControllersAreRejectedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  } cases[] = {
      {R"({"states": []})", "at least one state"},
      {R"({"states": [{"name": "A", "clip": "Missing"}]})", "clip 'Missing'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "unknown state"},
      {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
       "needs conditions or an exit time"},
      {R"({"parameters": [{"name": "F", "type": "float"}], "states": [{"name": "A"}],
          "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "F", "mode": "equals"}]}]})",
       "does not fit"},
      {R"({"parameters": [{"name": "P", "type": "colour"}], "states": [{"name": "A"}]})", "needs a name and a type"},
      {R"({"states": [{"name": "A"}], "defaultState": "Z"})", "default state 'Z'"},
  };
  LogCapture log;
  for (const auto& c : cases) {
    std::string error;
    auto ctl = AnimatorController::FromJson("Bad", nlohmann::json::parse(c.json), error);
    EXPECT_EQ(ctl, nullptr) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(AnimatorTest, BadClipsAreRejectedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  } cases[] = {
      {R"({"length": 0})", "'length'"},
      {R"({"curves": [{"bone": "Arm", "property": "colour", "keys": [[0, 1]]}]})", "unknown property"},
      {R"({"curves": [{"bone": "Arm", "property": "rotation", "keys": []}]})", "non-empty"},
      {R"({"curves": [{"bone": "Arm", "property": "position", "keys": [[0, 5]]}]})", "fitting 'position'"},
      {R"({"events": [{"time": 0.5}]})", "'name'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(AnimationClip::FromJson("Bad", nlohmann::json::parse(c.json), error), nullptr) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
