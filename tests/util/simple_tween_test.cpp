/*
 * Checks the values, timing and busy state of a tween driven by a hand-ticked engine clock. The
 * fixture subscribes to the tween before a test configures it, so values sent synchronously inside
 * a start call are recorded too. Tests then set the fields, start the tween on an owner component,
 * tick frames and compare the recorded steps, the completion count and isBusy. Because starting
 * already yields values, indexes into the steps run ahead of the number of ticks.
 */
#include "util/simple_tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

using engine::Easings::Functions;

namespace {

// The frame is kept beside the value so that a test can tell when a value was sent as well as what
// it was.
struct Step {
  long long frame;
  float value;
};

class SimpleTweenTest : public testing_support::EngineTest {
 protected:
  SimpleTweenTest() {
    owner = Create("Mole")->AddComponent<engine::Component>();
    tween.update.Subscribe(engine::CallbackKey::Slot(this, 1), [this](float v) {
      steps.push_back({engine::Time::frameCount(), v});
    });
    tween.completed.Subscribe(engine::CallbackKey::Slot(this, 2), [this] { ++completed; });
  }
  // Start does its first work before any tick, so after n calls the clock stands n tenths of a
  // second past the start.
  void Tenths(int n) {
    for (int i = 0; i < n; ++i) engine_.Tick(0.1);
  }
  std::vector<float> Values() const {
    std::vector<float> v;
    for (const Step& s : steps) v.push_back(s.value);
    return v;
  }

  engine::Component* owner;
  SimpleTween tween;
  std::vector<Step> steps;
  int completed = 0;
};

TEST_F(SimpleTweenTest, ZeroTimeGivesTheEndValueAtOnce) {
  tween.from = 2.0f;
  tween.to = 7.0f;
  tween.Start(owner);
  // Both values and the completion must arrive inside Start, as no frame is ticked here.
  EXPECT_EQ(Values(), (std::vector<float>{2.0f, 7.0f}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.isBusy);
}

TEST_F(SimpleTweenTest, WithoutDelayTheStartValueComesTwice) {
  tween.time = 1.0f;
  tween.from = 1.0f;
  tween.to = 3.0f;
  tween.Start(owner);
  // One value is sent immediately and the other is the first animated step at progress 0, both
  // before the first tick.
  EXPECT_EQ(Values(), (std::vector<float>{1.0f, 1.0f}));
  EXPECT_TRUE(tween.isBusy);
}

TEST_F(SimpleTweenTest, DelayWaitsThreeTenthSecondFramesThenAnimatesFromProgressZero) {
  tween.time = 0.2f;
  tween.from = 0.0f;
  tween.to = 10.0f;
  tween.delay = 0.25f;
  long long startFrame = engine::Time::frameCount();
  tween.Start(owner);  // t = 0
  Tenths(2);           // t = 0.1, 0.2: still waiting
  ASSERT_EQ(steps.size(), 1u);
  Tenths(1);  // the fourth frame: the first animated value, at progress 0
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].frame, startFrame + 3);
  EXPECT_EQ(steps[1].value, 0.0f);
  Tenths(1);
  // Progress counts from the end of the wait at t = 0.3, not from 0.25, so t = 0.4 gives 0.1 / 0.2
  // = 0.5 and a value of 5.
  EXPECT_NEAR(steps.back().value, 5.0f, 1e-4f);
  Tenths(1);
  EXPECT_EQ(steps.back().value, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.isBusy);
}

TEST_F(SimpleTweenTest, ReverseIsMirroredInValueAndIgnoresDelay) {
  tween.time = 1.0f;
  tween.from = 0.0f;
  tween.to = 10.0f;
  tween.delay = 5.0f;
  tween.easeFunction = Functions::QuadraticEaseIn;
  tween.StartReverse(owner);
  // Four quarter-second frames span just the 1 s duration, so a 5 s delay that was honoured would
  // leave the curve unplayed.
  for (int i = 0; i < 4; ++i) engine_.Tick(0.25);
  // 1 − p² at p = 0, 0.25, 0.5, 0.75 (not (1 − p)², which would give 5.625 at 0.25).
  std::vector<float> expected = {10.0f, 10.0f, 9.375f, 7.5f, 4.375f, 0.0f};
  ASSERT_EQ(steps.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(steps[i].value, expected[i], 1e-4f) << i;
  EXPECT_EQ(completed, 1);
}

TEST_F(SimpleTweenTest, OvershootingCurvesAreNotClampedButEndExactly) {
  tween.time = 1.0f;
  tween.to = 1.0f;
  tween.easeFunction = Functions::BackEaseOut;
  tween.Start(owner);
  for (int i = 0; i < 5; ++i) engine_.Tick(0.25);
  // Indexes 0 and 1 both hold the start value and index 2 is progress 0.25, which puts progress
  // 0.5 at index 3.
  EXPECT_NEAR(steps[3].value, 1.375f, 1e-4f);  // progress 0.5
  EXPECT_EQ(steps.back().value, 1.0f);
}

TEST_F(SimpleTweenTest, StopEndsTheStepsAndLeavesBusy) {
  tween.time = 1.0f;
  tween.to = 1.0f;
  tween.Start(owner);
  Tenths(2);
  size_t count = steps.size();
  tween.Stop(owner);
  // Two more seconds outlast the 1 s duration, so a run that was still alive would have added
  // steps and completed.
  Tenths(20);
  EXPECT_EQ(steps.size(), count);
  EXPECT_EQ(completed, 0);
  // isBusy stays true after Stop, so it can't be read as proof that a run is still going.
  EXPECT_TRUE(tween.isBusy);
}

TEST_F(SimpleTweenTest, LosingTheOwnerEndsTheRunLikeStop) {
  enum class Loss { Destroyed, Deactivated, Disabled };
  for (Loss loss : {Loss::Destroyed, Loss::Deactivated, Loss::Disabled}) {
    SimpleTween t;
    t.time = 1.0f;
    t.to = 1.0f;
    int updates = 0, done = 0;
    t.update.Subscribe(engine::CallbackKey::Slot(this, 3), [&](float) { ++updates; });
    t.completed.Subscribe(engine::CallbackKey::Slot(this, 4), [&] { ++done; });
    auto* o = Create("Owner")->AddComponent<engine::Component>();
    t.Start(o);
    Tenths(1);
    if (loss == Loss::Destroyed) engine_.DestroyImmediate(o->gameObject());
    if (loss == Loss::Deactivated) o->gameObject()->SetActive(false);
    if (loss == Loss::Disabled) o->SetEnabled(false);
    // The baseline is taken after the loss, so the check covers the later frames alone.
    int before = updates;
    Tenths(20);
    EXPECT_EQ(updates, before) << static_cast<int>(loss);
    EXPECT_EQ(done, 0) << static_cast<int>(loss);
    EXPECT_TRUE(t.isBusy) << static_cast<int>(loss);
  }
}

TEST_F(SimpleTweenTest, ClearUpdateCallbacksKeepsCompletion) {
  tween.ClearUpdateCallbacks();
  // With time left at its default the run finishes inside Start, so no tick is needed to see the
  // completion.
  tween.Start(owner);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(completed, 1);
}

TEST_F(SimpleTweenTest, StartingAgainReplacesTheRunningRun) {
  tween.time = 0.5f;
  tween.to = 1.0f;
  tween.Start(owner);
  Tenths(2);
  tween.Start(owner);
  // Clearing after the second Start also drops the values it sent synchronously, leaving the next
  // frame's output to be counted alone.
  steps.clear();
  Tenths(1);
  EXPECT_EQ(steps.size(), 1u);  // one run only, not two fighting over the value
  Tenths(10);
  // The replaced run must not complete as well; a count of 2 would mean it had survived.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.isBusy);
}

TEST_F(SimpleTweenTest, ARunStartedFromTheCompletionKeepsItsState) {
  tween.time = 0.2f;
  tween.to = 1.0f;
  bool restarted = false;
  tween.completed.Subscribe(engine::CallbackKey::Slot(this, 5), [&] {
    // The reverse run raises completed too, so without this guard each completion would start
    // another run.
    if (restarted) return;
    restarted = true;
    tween.StartReverse(owner);
  });
  tween.Start(owner);
  Tenths(3);
  EXPECT_TRUE(restarted);
  // The restart happens while the forward run is still finishing, so that run must not clear the
  // busy state the new one has set.
  EXPECT_TRUE(tween.isBusy);  // the reverse run is going
  Tenths(3);
  EXPECT_FALSE(tween.isBusy);
  EXPECT_EQ(steps.back().value, 0.0f);
  EXPECT_EQ(completed, 2);
}

TEST_F(SimpleTweenTest, AnInactiveOwnerRunsNothing) {
  tween.time = 1.0f;
  owner->gameObject()->SetActive(false);
  // Capture has to begin before Start, which is where the warning is logged.
  engine::LogCapture log;
  tween.Start(owner);
  EXPECT_FALSE(tween.isBusy);
  EXPECT_EQ(steps.size(), 1u);  // only the immediate start value
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "inactive"));
}

}  // namespace
