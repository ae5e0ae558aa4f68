/*
 * Checks when coroutines and delayed calls resume, finish or get dropped as frames go by.
 * Stepper's coroutines note the frame count as they go; a test starts one, moves time on with
 * Frames and reads that record. A 0.1 s wait is over on frame 5 but not on frame 4, which puts a
 * frame at about 0.02 s.
 */
#include <vector>

#include "engine/object/game_object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Stepper : public Component {
 public:
  std::vector<long long> frames;
  bool finished = false;
  Coroutine WaitThenMark(float seconds) {
    frames.push_back(Time::frameCount());
    co_await WaitForSeconds{seconds};
    frames.push_back(Time::frameCount());
    finished = true;
  }
  Coroutine Inner() {
    co_await NextFrame{};
    frames.push_back(Time::frameCount());
  }
  Coroutine Outer() {
    co_await Inner();
    frames.push_back(Time::frameCount());
    finished = true;
  }
};

using TimedStepsTest = EngineTest;

TEST_F(TimedStepsTest, RunsAtOnceThenResumesWhenTheWaitIsOver) {
  auto* s = Create("a")->AddComponent<Stepper>();
  s->StartCoroutine(s->WaitThenMark(0.1f));
  ASSERT_EQ(s->frames.size(), 1u);  // ran to its first wait right away
  Frames(4);
  EXPECT_FALSE(s->finished);
  Frames(1);
  EXPECT_TRUE(s->finished);
  EXPECT_EQ(s->frames[1], 5);
}

// Inner notes its frame first and Outer second, so equal entries mean the parent went on without
// waiting for another frame.
TEST_F(TimedStepsTest, NestedCoroutineResumesItsParentInTheSameFrame) {
  auto* s = Create("a")->AddComponent<Stepper>();
  s->StartCoroutine(s->Outer());
  Frames(1);
  ASSERT_TRUE(s->finished);
  EXPECT_EQ(s->frames[0], s->frames[1]);
}

TEST_F(TimedStepsTest, StopsWhenTheOwnerIsDisabledOrDestroyed) {
  auto* a = Create("a")->AddComponent<Stepper>();
  auto* b = Create("b")->AddComponent<Stepper>();
  a->StartCoroutine(a->WaitThenMark(0.05f));
  b->StartCoroutine(b->WaitThenMark(0.05f));
  a->SetEnabled(false);
  engine_.Destroy(b->gameObject());
  Frames(10);
  EXPECT_FALSE(a->finished);
  // Zero shows both coroutines were dropped, not just held back. b isn't read here, since its
  // object has been destroyed.
  EXPECT_EQ(engine_.scheduler().RunningCount(), 0);
}

TEST_F(TimedStepsTest, WaitForSecondsCountsGameTimeNotRealTime) {
  auto* s = Create("a")->AddComponent<Stepper>();
  s->StartCoroutine(s->WaitThenMark(0.1f));
  Time::SetTimeScale(0.0f);
  Frames(20);
  EXPECT_FALSE(s->finished);
  Time::SetTimeScale(1.0f);
  // The wait got nothing from the 20 stopped frames, so it still needs its five.
  Frames(5);
  EXPECT_TRUE(s->finished);
}

TEST_F(TimedStepsTest, InvokeRunsOnceAndCancelInvokeStopsIt) {
  auto* s = Create("a")->AddComponent<Stepper>();
  int fired = 0, cancelled = 0;
  s->Invoke("Fire", 0.04f, [&] { ++fired; });
  s->Invoke("Other", 0.04f, [&] { ++cancelled; });
  EXPECT_TRUE(s->IsInvoking("Other"));
  s->CancelInvoke("Other");
  // 0.04 s is about two frames, so one is too early.
  Frames(1);
  EXPECT_EQ(fired, 0);
  Frames(2);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(s->IsInvoking("Fire"));
}

}  // namespace
