/*
 * Drives an animator on a small character frame by frame and checks what reaches the arm
 * (rotation, position, piece and active flag) along with the state, the clip time and the events.
 * SetUp writes clips and a controller as files, builds the objects and then loads the controller,
 * so the behaviour tests share one state graph with known numbers. Parameters take effect when a
 * frame runs, which is why Frames or Steps stands between a setter and the check of its result.
 * The last tests give malformed or unsorted JSON to the controller and clip readers and check what
 * is reported and what is kept.
 */
#include "engine/render/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "animator_fixture.h"
#include "bad_data.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/rig_atlas.h"
#include "engine/render/rig_piece_renderer.h"

using namespace engine;

namespace {

// A one-bone character: "Body/Arm", with clips that turn, move, hide and re-dress the arm.
class AnimatorTest : public testing_support::TempResourcesTest {
 protected:
  // The files have to be written before SetController, which loads them by name. The numbers are
  // chosen for easy sums: Wave turns the arm by 90 degrees per second, and Once moves it by 1 unit
  // in 0.5 s and swaps its piece at 0.25 s. Changing a clip or a threshold here changes the
  // expected values in the tests below.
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
    // This position and piece "A" are the rest pose that later tests expect back once a state no
    // longer drives them.
    arm_->transform()->SetLocalPosition({0, 2});
    piece_ = arm_->AddComponent<RigPieceRenderer>();
    piece_->SetPiece(atlas_, "A");
    animator_ = body_->AddComponent<Animator>();
    ASSERT_TRUE(animator_->SetController("Test"));
    // Events are recorded in the order they fire, and the tests count them by name.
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

// Steps(0.3) runs 15 frames of 0.02 s. At 90 degrees per second the arm then stands at 27 degrees,
// and one full loop later it is there again, while the normalized time goes on from 0.3 to 1.3.
TEST_F(AnimatorTest, StartsInTheDefaultStateAndSamplesItsClip) {
  EXPECT_EQ(animator_->currentStateName(), "Wave");
  Steps(0.3);
  EXPECT_NEAR(arm_->transform()->localRotation(), 27.0f, 0.01f);
  EXPECT_NEAR(animator_->normalizedTime(), 0.3f, 1e-4f);
  Steps(1.0);
  EXPECT_NEAR(animator_->normalizedTime(), 1.3f, 1e-4f);  // unwrapped across loops
  EXPECT_NEAR(arm_->transform()->localRotation(), 27.0f, 0.01f);
}

// Once lasts 0.5 s and leaves at its end, so 0.6 s is enough to be back in Wave. The further 0.5 s
// in Wave would show a trigger that was still set, because Wave goes to Once on Go.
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
  // The arm moves from 0 to 1 in 0.5 s, so after 0.4 s it stands at 0.4 / 0.5 = 0.8.
  EXPECT_NEAR(arm_->transform()->localPosition().x, 0.8f, 0.01f);
  // The total of 0.6 s is past the clip's 0.5 s, so the exit time has been reached.
  Steps(0.2);
  EXPECT_EQ(animator_->currentStateName(), "Wave");
  // Back in a state that does not move the arm, it returns to where it stood.
  EXPECT_NEAR(arm_->transform()->localPosition().x, 0.0f, 1e-5f);
  // The position curve of Once holds y at 0, so a y of 2 shows that the rest position was restored
  // and not just the last sample kept.
  EXPECT_NEAR(arm_->transform()->localPosition().y, 2.0f, 1e-5f);
}

// Hide switches off only the arm, not the body that carries the animator, so the animator keeps
// running and can react when the flag is cleared. Wave has no curve for the active flag; the arm
// comes back because its rest state is restored.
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

// "equals" needs the exact number, so Mode 2 leads to Once and Mode 3 does nothing. "greater" is
// strict: a Speed of 0.6 passes the threshold of 0.5, but 0.5 itself does not.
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
    // The parameters are cleared before Wave is played, because numbers are not used up as
    // triggers are. A Mode of 2 left over from the first case would send the animator to Once
    // again in the frame that follows.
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
  // The state runs the Wave clip at double speed, so 0.2 s covers 0.4 s of the clip: 0.4 * 90 = 36
  // degrees.
  EXPECT_NEAR(arm_->transform()->localRotation(), 36.0f, 0.01f);
}

TEST_F(AnimatorTest, LoopEventsFireOncePerPass) {
  Steps(2.9);
  EXPECT_EQ(Count("Mid"), 3);  // at 0.5, 1.5 and 2.5
}

// Both events sit on an edge of the clip. Start is at time 0, so it is lost if the first frame
// counts only times after its beginning. End is at 0.5 s, the same moment at which the state
// leaves through its exit time, so it has to fire on the way out.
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
  // The swap is at 0.25 s: the check at 0.1 s still sees "A", and the one at 0.3 s sees "B".
  Steps(0.1);
  EXPECT_EQ(piece_->pieceName(), "A");
  Steps(0.2);
  EXPECT_EQ(piece_->pieceName(), "B");
  // The piece itself is compared with the atlas entry as well, since a new name alone would not
  // prove that the renderer shows the new shape.
  EXPECT_EQ(piece_->piece(), atlas_->Find("B"));
  Steps(0.4);  // back in Wave, which shows the rest piece
  EXPECT_EQ(piece_->pieceName(), "A");
}

// A disabled animator must neither write the pose nor advance its clip, take a transition or fire
// an event. The arm is turned by 10 degrees from outside, so a pose written by the animator would
// show up as a lost turn.
TEST_F(AnimatorTest, DisabledAnimatorFreezesThePoseExactly) {
  Steps(0.3);
  float rotation = arm_->transform()->localRotation();
  float time = animator_->normalizedTime();
  animator_->SetEnabled(false);
  arm_->transform()->SetLocalRotation(rotation + 10.0f);  // physics moves the bone meanwhile
  animator_->SetTrigger("Go");
  // A running animator would pass the Mid event at 0.5 s within this second and would also leave
  // Wave on the trigger, so the checks below would notice either.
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
  // The 0.2 s fade is now over. Fast has run since the start of the fade, so it is at 0.2 * 2 =
  // 0.4 s of its clip, which gives 36 degrees again. Had it started only when the fade ended, the
  // arm would be near 0.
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
  // Wave leaves for Once on Go, so these frames would reveal a trigger that the refused SetBool
  // had set after all.
  Frames(2);
  EXPECT_EQ(animator_->currentStateName(), "Wave");
}

// `count` copies of `item`, comma-separated.
std::string Repeat(const std::string& item, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + item;
  return out;
}

// A bad value costs as little as possible. A state without a usable name, or a transition left
// without a condition or an exit time, is dropped, while a bad speed, duration or threshold falls
// back to its default and its owner stays. The whole controller is refused only when it has no
// usable list of states: none given, not a list, or 1001 entries. Messages name the place by its
// index in the file, as in "transitions[0].to". The value 1e39 is a valid double but lies beyond
// the range of a float, which ends near 3.4e38.
TEST_F(AnimatorTest, BadControllerValuesAreReportedAndTheRestOfTheControllerIsKept) {
  struct Case {
    std::string json;
    const char* message;  // logged, or the error of a refused controller
    int states;           // states kept; -1: the controller is refused
    int transitions;
  } cases[] = {
      {R"({"states": []})", "Animations/Bad: states: a controller needs at least one state", -1, 0},
      {R"({"states": {"name": "A"}})", "Animations/Bad: states: expected a list", -1, 0},
      {R"([1])", "a controller needs at least one state", -1, 0},
      {R"({"states": [{"name": "A", "clip": "Missing"}]})", "Animations/Bad: states[0].clip: clip 'Missing'", 1, 0},
      {R"({"states": [{"name": 7}, {"name": "B"}]})", "Animations/Bad: states[0].name: expected a string", 1, 0},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "Animations/Bad: states[1].name: every state needs a unique", 1,
       0},
      {R"({"states": [{"name": "A", "speed": "fast"}]})", "Animations/Bad: states[0].speed: expected a number", 1, 0},
      {R"({"states": [{"name": "A", "speed": 1e39}]})", "Animations/Bad: states[0].speed: ", 1, 0},
      {R"({"states": [{"name": "A"}], "defaultState": "Z"})", "Animations/Bad: defaultState: default state 'Z'", 1, 0},
      {R"({"states": [{"name": "A"}], "defaultState": 2})", "Animations/Bad: defaultState: expected a string", 1, 0},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1},
                                                      {"from": "A", "to": "A", "exitTime": 1}]})",
       "Animations/Bad: transitions[0].to: transition A -> B: unknown state", 1, 1},
      {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
       "Animations/Bad: transitions[0]: transition A -> B: needs conditions or an exit time", 2, 0},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "exitTime": "end"}]})",
       "Animations/Bad: transitions[0].exitTime: expected a number", 1, 0},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "exitTime": -1}]})",
       "Animations/Bad: transitions[0].exitTime: ", 1, 0},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "exitTime": 1, "duration": 1e39}]})",
       "Animations/Bad: transitions[0].duration: ", 1, 1},
      {R"({"states": [{"name": "A"}], "transitions": {"from": "A"}})", "Animations/Bad: transitions: expected a list",
       1, 0},
      {R"({"parameters": [{"name": "F", "type": "float"}], "states": [{"name": "A"}],
          "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "F", "mode": "equals"}]}]})",
       "Animations/Bad: transitions[0].conditions[0].mode: mode 'equals' does not fit", 1, 0},
      {R"({"parameters": [{"name": "F", "type": "float"}], "states": [{"name": "A"}],
          "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "F", "mode": "less", "threshold": "x"}]}]})",
       "Animations/Bad: transitions[0].conditions[0].threshold: expected a number", 1, 1},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "G"}]}]})",
       "Animations/Bad: transitions[0].conditions[0].parameter: unknown parameter 'G'", 1, 0},
      {R"({"parameters": [{"name": "P", "type": "colour"}], "states": [{"name": "A"}]})",
       "Animations/Bad: parameters[0].type: parameter 'P' needs a name and a type", 1, 0},
      {R"({"parameters": [{"name": "P", "type": "bool", "default": "yes"}], "states": [{"name": "A"}]})",
       "Animations/Bad: parameters[0].default: expected true, false or a number", 1, 0},
      {R"({"parameters": [{"name": "P", "type": "float", "default": 1e39}], "states": [{"name": "A"}]})",
       "Animations/Bad: parameters[0].default: ", 1, 0},
      {R"({"states": [)" + Repeat(R"({"name": "A"})", 1001) + "]}", "Animations/Bad: states: the list has 1001", -1, 0},
  };
  for (const auto& c : cases) {
    auto ctl = testing_support::ReadBad<AnimatorController>(c.json, c.message, c.states < 0);
    // A refused controller leaves nothing to look at, so the checks below run only for one that
    // was kept.
    if (!ctl) continue;
    EXPECT_EQ(static_cast<int>(ctl->states.size()), c.states) << c.json;
    EXPECT_EQ(static_cast<int>(ctl->transitions.size()), c.transitions) << c.json;
    // Defaults stand in for what was bad.
    EXPECT_EQ(ctl->defaultState, 0) << c.json;
    // The kept cases have at least one state, which the table states and the size check above
    // confirms, so the first state is there to read.
    EXPECT_EQ(ctl->states[0].speed, 1.0f) << c.json;
    EXPECT_EQ(ctl->states[0].clip, nullptr) << c.json;
    // A parameter with a bad type or default may be dropped or kept with 0. The loop accepts both,
    // and only a default other than 0 fails.
    for (const auto& p : ctl->parameters) EXPECT_EQ(p.defaultValue, 0.0f) << c.json;
    for (const auto& t : ctl->transitions) {
      EXPECT_EQ(t.duration, 0.0f) << c.json;
      for (const auto& cond : t.conditions) EXPECT_EQ(cond.threshold, 0.0f) << c.json;
    }
  }
}

// In this table a clip is never refused: a bad key is dropped from its curve, a bad curve or event
// from its list, and a bad length or loop flag is replaced by its default. A list of three keys
// with the times 1e39, 0 and 0, whose second value is 1e39, keeps only the last key. A curve goes
// as a whole when its property is unknown or missing, or when its key list is empty, not a list or
// too long at 10001 entries.
TEST_F(AnimatorTest, BadClipValuesAreReportedAndTheRestOfTheClipIsKept) {
  struct Case {
    std::string json;
    const char* message;
    int curves;  // curves kept
    int keys;    // keys kept in the first curve
    int events;
  } cases[] = {
      {R"({"length": 0})", "Animations/Clips/Bad: length: 0 is outside", 0, 0, 0},
      {R"({"length": -2})", "Animations/Clips/Bad: length: ", 0, 0, 0},
      {R"({"length": "long"})", "Animations/Clips/Bad: length: expected a number", 0, 0, 0},
      {R"({"length": 1e39})", "Animations/Clips/Bad: length: ", 0, 0, 0},
      {R"({"loop": "yes"})", "Animations/Clips/Bad: loop: expected true or false", 0, 0, 0},
      {R"({"curves": {"bone": "Arm"}})", "Animations/Clips/Bad: curves: expected a list", 0, 0, 0},
      {R"({"curves": [7]})", "Animations/Clips/Bad: curves[0]: expected an object", 0, 0, 0},
      {R"({"curves": [{"bone": "Arm", "property": "colour", "keys": [[0, 1]]}]})",
       "Animations/Clips/Bad: curves[0].property: unknown property 'colour'", 0, 0, 0},
      {R"({"curves": [{"bone": "Arm", "keys": [[0, 1]]}]})", "Animations/Clips/Bad: curves[0].property: is missing", 0,
       0, 0},
      {R"({"curves": [{"bone": "Arm", "property": "rotation", "keys": []}]})",
       "Animations/Clips/Bad: curves[0].keys: a curve needs at least one key", 0, 0, 0},
      {R"({"curves": [{"bone": "Arm", "property": "rotation", "keys": {"0": 1}}]})",
       "Animations/Clips/Bad: curves[0].keys: expected a list", 0, 0, 0},
      {R"({"curves": [{"bone": "Arm", "property": "position", "keys": [[0, 5], [1, [1, 1]]]}]})",
       "Animations/Clips/Bad: curves[0].keys[0]: expected a vector", 1, 1, 0},
      {R"({"curves": [{"bone": "Arm", "property": "rotation", "keys": [[0, 5], [-1, 0]]}]})",
       "Animations/Clips/Bad: curves[0].keys[1]: -1 is outside", 1, 1, 0},
      {R"({"curves": [{"bone": "Arm", "property": "rotation", "keys": [[1e39, 5], [0, 1e39], [0, 1]]}]})",
       "Animations/Clips/Bad: curves[0].keys[1]: ", 1, 1, 0},
      {R"({"curves": [{"bone": "Arm", "property": "rotation", "keys": [["0", 5], [0], 3, [0, 1]]}]})",
       "Animations/Clips/Bad: curves[0].keys[2]: a key must be [time, value]", 1, 1, 0},
      {R"({"curves": [{"bone": "Arm", "property": "piece", "keys": [[0, 5], [0, "B"]]}]})",
       "Animations/Clips/Bad: curves[0].keys[0]: expected a string", 1, 1, 0},
      {R"({"curves": [{"bone": "Arm", "property": "active", "keys": [[0, 1], [0, true]]}]})",
       "Animations/Clips/Bad: curves[0].keys[0]: expected true or false", 1, 1, 0},
      {R"({"curves": [{"bone": "Arm", "property": "rotation", "interpolation": "cubic", "keys": [[0, 1]]}]})",
       "Animations/Clips/Bad: curves[0].interpolation: unknown interpolation 'cubic'", 1, 1, 0},
      {R"({"curves": [{"bone": 4, "property": "rotation", "keys": [[0, 1]]}]})",
       "Animations/Clips/Bad: curves[0].bone: expected a string", 1, 1, 0},
      {R"({"curves": [{"bone": "Arm", "property": "rotation", "keys": [)" + Repeat("[0, 1]", 10001) + "]}]}",
       "Animations/Clips/Bad: curves[0].keys: the list has 10001 entries", 0, 0, 0},
      {R"({"events": [{"time": 0.5}, {"time": 0.2, "name": "Hit"}]})",
       "Animations/Clips/Bad: events[0].name: is missing", 0, 0, 1},
      {R"({"events": [{"time": -0.5, "name": "Early"}]})", "Animations/Clips/Bad: events[0].time: ", 0, 0, 0},
      {R"({"events": [{"time": "soon", "name": "Early"}]})", "Animations/Clips/Bad: events[0].time: expected a number",
       0, 0, 0},
      {R"({"events": "Hit"})", "Animations/Clips/Bad: events: expected a list", 0, 0, 0},
  };
  for (const auto& c : cases) {
    auto clip = testing_support::ReadBad<AnimationClip>(c.json, c.message, false);
    ASSERT_NE(clip, nullptr);
    // These are the defaults, a length of 1 s and looping on. The same check fits the whole table,
    // because the cases that give a length or a loop flag give a bad one.
    EXPECT_EQ(clip->length, 1.0f) << c.json;
    EXPECT_TRUE(clip->loop) << c.json;
    // An assertion rather than an expectation, because the first curve is read next and has to
    // exist.
    ASSERT_EQ(static_cast<int>(clip->curves.size()), c.curves) << c.json;
    if (c.curves > 0) {
      EXPECT_EQ(static_cast<int>(clip->curves[0].keys.size()), c.keys) << c.json;
      // Numbers can be blended, but a piece name or an on/off flag can only switch, so those two
      // kinds of curve must not be linear. The unknown interpolation "cubic" also falls back to
      // linear on a rotation curve.
      EXPECT_EQ(
          clip->curves[0].interpolation == AnimationInterpolation::Linear,
          clip->curves[0].property != AnimationProperty::Piece && clip->curves[0].property != AnimationProperty::Active)
          << c.json;
    }
    EXPECT_EQ(static_cast<int>(clip->events.size()), c.events) << c.json;
  }
  // Only JSON that is not an object at the top gives no clip at all. The error then has to name
  // the clip, since there is no result left to show where it came from.
  std::string error;
  EXPECT_EQ(AnimationClip::FromJson("Bad", nlohmann::json::parse("[]"), error), nullptr);
  EXPECT_NE(error.find("Animations/Clips/Bad"), std::string::npos) << error;
}

// The input lists the keys as 1, 0, 0.5 and the events as 5, 0.25, so an order kept from the file
// would show in the checks.
TEST_F(AnimatorTest, ClipKeysAndEventsAreSortedByTimeAndEventsStayWithinTheClip) {
  std::string error;
  auto clip = AnimationClip::FromJson("Unsorted", nlohmann::json::parse(R"({"length": 1,
      "curves": [{"bone": "Arm", "property": "rotation", "keys": [[1, 90], [0, 0], [0.5, 45]]}],
      "events": [{"time": 5, "name": "Late"}, {"time": 0.25, "name": "Early"}]})"),
                                      error);
  ASSERT_NE(clip, nullptr) << error;
  const auto& keys = clip->curves[0].keys;
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].time, 0.0f);
  EXPECT_EQ(keys[1].time, 0.5f);
  EXPECT_EQ(keys[2].time, 1.0f);
  // Halfway between the keys at 0.5 s (45 degrees) and 1 s (90 degrees) gives 67.5. A rotation has
  // a single number, which is read from x.
  EXPECT_FLOAT_EQ(clip->curves[0].SampleValue(0.75f).x, 67.5f);
  ASSERT_EQ(clip->events.size(), 2u);
  EXPECT_EQ(clip->events[0].name, "Early");
  // Late was written at 5 s in a clip of 1 s. It is moved to the end of the clip instead of being
  // dropped, so it can still fire.
  EXPECT_EQ(clip->events[1].time, 1.0f);
}

}  // namespace
