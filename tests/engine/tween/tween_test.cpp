/*
 * Steps the engine in 0.1 s frames and checks what tweens pass to their setters, when they
 * complete and what ends them early. A test builds a tween or a sequence with chained options,
 * moves time on with Tenths and reads the locals its lambdas wrote. Setters run during a frame,
 * not when the tween is built. Where the arithmetic matters the ease is set to Linear, since the
 * default is ease-out quadratic.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class TweenTest : public testing_support::EngineTest {
 protected:
  // Frames of 0.1 s of real time.
  void Tenths(int n) {
    for (int i = 0; i < n; ++i) engine_.Tick(0.1);
  }
};

TEST_F(TweenTest, ValueRunsToTheExactEndAndCompletesOnce) {
  std::vector<float> values;
  int completed = 0;
  Tweens::To(0.0f, 10.0f, 1.0f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear).OnComplete([&] {
    ++completed;
  });
  // Five frames give 1, 2, 3, 4 and 5. The tenth must give the end value exactly, with no rounding
  // left over, and the eleventh calls nothing.
  Tenths(5);
  ASSERT_EQ(values.size(), 5u);
  EXPECT_NEAR(values.back(), 5.0f, 1e-4f);
  Tenths(6);
  EXPECT_EQ(values.back(), 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(values.size(), 10u);  // nothing after the end
}

TEST_F(TweenTest, DelayHoldsTheStartUntilItIsOver) {
  std::vector<float> values;
  // Time left over when the delay ends counts towards the run: at 0.3 s the tween is 0.05 / 0.2 =
  // 0.25 of the way.
  Tweens::To(0.0f, 1.0f, 0.2f, [&](float v) { values.push_back(v); }).SetDelay(0.25f).SetEase(Ease::Linear);
  Tenths(2);
  EXPECT_TRUE(values.empty());
  Tenths(1);  // 0.3 s: 0.05 s into the run
  ASSERT_EQ(values.size(), 1u);
  EXPECT_NEAR(values[0], 0.25f, 1e-4f);
  Tenths(2);
  EXPECT_EQ(values.back(), 1.0f);
}

class MakesATweenInUpdate : public Component {
 public:
  std::vector<float> values;
  bool made = false;
  void Update() override {
    // Update runs again in later frames; without this flag each one would add another tween
    // writing to values.
    if (made) return;
    made = true;
    Tweens::To(3.0f, 4.0f, 1.0f, [this](float v) { values.push_back(v); });
  }
};

// The first frame shows the start value without using up that frame's 0.1 s, so ten more frames
// are needed to reach the end.
TEST_F(TweenTest, MadeDuringAFrameItShowsItsStartInThatFrame) {
  auto* maker = Create("maker")->AddComponent<MakesATweenInUpdate>();
  Tenths(1);
  ASSERT_EQ(maker->values.size(), 1u);
  EXPECT_EQ(maker->values[0], 3.0f);
  Tenths(10);
  EXPECT_EQ(maker->values.back(), 4.0f);
  EXPECT_EQ(maker->values.size(), 11u);  // the last frame is 1.0 s after the first
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  int a = 0, b = 0, other = 0, completed = 0;
  int keyA = 0, keyB = 0;
  Tweens::To(0.0f, 1.0f, 1.0f, [&](float) { ++a; }).SetTarget(&keyA).OnComplete([&] { ++completed; });
  Tweens::To(0.0f, 1.0f, 1.0f, [&](float) { ++b; }).SetTarget(&keyA);
  Tweens::To(0.0f, 1.0f, 1.0f, [&](float) { ++other; }).SetTarget(&keyB);
  Tenths(2);
  EXPECT_TRUE(Tweens::IsTweening(&keyA));
  EXPECT_EQ(Tweens::KillTweensOf(&keyA), 2);
  EXPECT_FALSE(Tweens::IsTweening(&keyA));
  Tenths(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(other, 4);
  EXPECT_EQ(completed, 0);  // killed, not completed
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  float value = 0.0f;
  int completed = 0;
  TweenHandle h = Tweens::To(0.0f, 8.0f, 1.0f, [&](float v) { value = v; }).OnComplete([&] { ++completed; }).handle();
  Tenths(1);
  // Kill(true) sets the end value and runs OnComplete inside the call, without waiting for a
  // frame. The handle can still be asked about the tween afterwards.
  h.Kill(true);
  EXPECT_EQ(value, 8.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(h.IsActive());
  Tenths(3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(engine_.GetSystem<TweenSystem>().ActiveCount(), 0);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsStopped) {
  float gameValue = 0.0f, realValue = 0.0f;
  Tweens::To(0.0f, 1.0f, 0.5f, [&](float v) { gameValue = v; }).SetEase(Ease::Linear);
  Tweens::To(0.0f, 1.0f, 0.5f, [&](float v) { realValue = v; }).SetEase(Ease::Linear).SetIgnoreTimeScale();
  Time::SetTimeScale(0.0f);
  Tenths(3);
  EXPECT_EQ(gameValue, 0.0f);
  EXPECT_NEAR(realValue, 0.6f, 1e-4f);
  Tenths(2);
  EXPECT_EQ(realValue, 1.0f);
  Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, ATweenLinkedToAComponentDiesWithIt) {
  auto* owner = Create("owner")->AddComponent<Component>();
  int calls = 0, completed = 0;
  Tweens::To(0.0f, 1.0f, 1.0f, [&](float) { ++calls; }).SetLink(owner).OnComplete([&] { ++completed; });
  Tenths(2);
  engine_.Destroy(owner->gameObject());
  Tenths(1);  // the owner goes at the end of this frame
  // The setter may still run in the frame that ends with the owner's destruction, so the count is
  // taken after it. The 2 s that follow would be enough to finish the 1 s tween had it lived.
  int callsWhileAlive = calls;
  Tenths(20);
  EXPECT_EQ(calls, callsWhileAlive);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(engine_.GetSystem<TweenSystem>().ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
  float restart = 0.0f, yoyo = 0.0f;
  int restartDone = 0;
  Tweens::To(0.0f, 1.0f, 1.0f, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] {
    ++restartDone;
  });
  Tweens::To(0.0f, 1.0f, 1.0f, [&](float v) { yoyo = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // At 1.5 s both are halfway through their second pass and read 0.5; at 1.7 s they part, 0.7
  // against 1 - 0.7 = 0.3.
  Tenths(15);
  EXPECT_NEAR(restart, 0.5f, 1e-3f);
  EXPECT_NEAR(yoyo, 0.5f, 1e-3f);
  Tenths(2);
  EXPECT_NEAR(restart, 0.7f, 1e-3f);
  EXPECT_NEAR(yoyo, 0.3f, 1e-3f);  // on its way back
  Tenths(4);
  EXPECT_EQ(yoyo, 0.0f);
  EXPECT_EQ(restartDone, 0);
  Tenths(10);
  EXPECT_EQ(restart, 1.0f);
  EXPECT_EQ(restartDone, 1);
}

TEST_F(TweenTest, EasesShapeTheValueAndMayOvershoot) {
  float value = 0.0f;
  Tweens::To(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::OutBack);
  Tenths(5);
  EXPECT_NEAR(value, 1.0876975f, 1e-3f);
  Tenths(5);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, TransformTweensStartFromTheCurrentValueAndDieWithTheObject) {
  GameObject* o = Create("box");
  Transform* t = o->transform();
  t->SetPosition({1.0f, 1.0f});
  Tweens::Move(t, {3.0f, 5.0f}, 0.4f).SetEase(Ease::Linear).SetDelay(0.1f);
  Tweens::Scale(t, {2.0f, 2.0f}, 0.2f).SetEase(Ease::Linear);
  Tweens::Rotate(t, 90.0f, 0.2f).SetEase(Ease::Linear);
  t->SetPosition({2.0f, 1.0f});  // moved before the delay is over: the move starts here
  Tenths(3);                     // 0.2 s into the move
  // The move reads its start when the delay ends: halfway from (2, 1) to (3, 5) is (2.5, 3). A
  // start read at creation, (1, 1), would give x = 2.
  EXPECT_NEAR(t->position().x, 2.5f, 1e-4f);
  EXPECT_NEAR(t->position().y, 3.0f, 1e-4f);
  EXPECT_EQ(t->localScale(), Vec2(2.0f, 2.0f));
  EXPECT_EQ(t->localRotation(), 90.0f);
  // Transform tweens have the transform as their target without a SetTarget call, which lets them
  // be found and killed by it.
  EXPECT_TRUE(Tweens::IsTweening(t));
  engine_.DestroyImmediate(o);
  Tenths(5);  // must not touch the dead transform
  EXPECT_EQ(engine_.GetSystem<TweenSystem>().ActiveCount(), 0);
}

TEST_F(TweenTest, KillTweensOfATransform) {
  Transform* t = Create("box")->transform();
  Tweens::LocalMove(t, {10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  Tenths(2);
  // Killing without completing leaves the box where it was, at x = 2 after 0.2 s, not at the end
  // or back at 0.
  EXPECT_EQ(Tweens::KillTweensOf(t), 1);
  float x = t->localPosition().x;
  Tenths(3);
  EXPECT_EQ(t->localPosition().x, x);
}

TEST_F(TweenTest, SequencePlacesItemsInTime) {
  // Like a panel's entrance: items at 0, 0.2 and 0.6 s, each over 0.35 s; then the dip of the
  // music: down at once, back after an interval.
  std::vector<float> a, b, c;
  std::vector<double> calledAt;
  int completed = 0;
  Sequence& s = Tweens::NewSequence();
  s.Insert(0.0f, Tweens::To(0.0f, 1.0f, 0.35f, [&](float v) { a.push_back(v); }).SetEase(Ease::Linear));
  s.Insert(0.2f, Tweens::To(0.0f, 1.0f, 0.35f, [&](float v) { b.push_back(v); }).SetEase(Ease::Linear));
  s.Insert(0.6f, Tweens::To(0.0f, 1.0f, 0.35f, [&](float v) { c.push_back(v); }).SetEase(Ease::Linear));
  s.InsertCallback(0.5f, [&] { calledAt.push_back(Time::timeAsDouble()); });
  s.OnComplete([&] { ++completed; });
  // The item that ends last sets the duration, 0.6 + 0.35, not the sum of the items.
  EXPECT_NEAR(s.duration(), 0.95f, 1e-6f);
  Tenths(3);  // 0.3 s
  EXPECT_NEAR(a.back(), 0.3f / 0.35f, 1e-3f);
  EXPECT_NEAR(b.back(), 0.1f / 0.35f, 1e-3f);
  EXPECT_TRUE(c.empty());
  EXPECT_TRUE(calledAt.empty());
  Tenths(2);  // 0.5 s
  EXPECT_EQ(a.back(), 1.0f);
  ASSERT_EQ(calledAt.size(), 1u);
  EXPECT_NEAR(calledAt[0], 0.5, 1e-6);
  Tenths(4);  // 0.9 s
  EXPECT_EQ(completed, 0);
  Tenths(1);  // 1.0 s
  EXPECT_EQ(c.back(), 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(calledAt.size(), 1u);
  EXPECT_EQ(engine_.GetSystem<TweenSystem>().ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceAppendJoinAndIntervals) {
  float volume = 0.8f;
  std::vector<double> upStarts;
  Sequence& s = Tweens::NewSequence();
  s.Append(Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.3f).SetEase(Ease::Linear));
  s.AppendInterval(1.95f);
  s.AppendCallback([&] { upStarts.push_back(Time::timeAsDouble()); });
  // With a getter, the start is read when the item begins, not when it is built. This tween
  // therefore climbs from the 0 the first one left; a start read here would be 0.8 and the volume
  // would jump.
  s.Append(Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.8f, 0.3f).SetEase(Ease::Linear));
  float joined = 0.0f;
  s.Join(Tweens::To(0.0f, 1.0f, 0.1f, [&](float v) { joined = v; }));
  // 0.3 + 1.95 + 0.3 = 2.55. The joined tween shares the start of the last append, 2.25 s, and at
  // 0.1 s long adds nothing.
  EXPECT_NEAR(s.duration(), 2.55f, 1e-5f);
  Tenths(3);
  EXPECT_EQ(volume, 0.0f);
  Tenths(19);  // 2.2 s
  EXPECT_EQ(volume, 0.0f);
  EXPECT_EQ(joined, 0.0f);
  Tenths(1);  // 2.3 s: 0.05 s back up, and the joined tween started with it
  ASSERT_EQ(upStarts.size(), 1u);
  EXPECT_NEAR(volume, 0.8f * (0.05f / 0.3f), 1e-3f);
  EXPECT_NEAR(joined, 0.75f, 1e-3f);  // default ease-out quadratic at 0.5
  Tenths(3);
  EXPECT_EQ(volume, 0.8f);
}

TEST_F(TweenTest, KillingASequenceStopsItsTweensAndATweenJoinsOnlyOnce) {
  int calls = 0;
  Sequence& s = Tweens::NewSequence();
  ValueTween& t = Tweens::To(0.0f, 1.0f, 1.0f, [&](float) { ++calls; });
  s.Append(t);
  {
    LogCapture log;
    Tweens::NewSequence().Append(t);  // already belongs to s
    EXPECT_EQ(log.Count("can't be added to a sequence"), 1);
  }
  Tenths(2);
  s.SetTarget(&s);
  // The sequence counts as one: its child tween stops with it but isn't counted.
  EXPECT_EQ(Tweens::KillTweensOf(&s), 1);
  Tenths(3);
  // Two frames, two calls: the sequence moves its child, which doesn't also run by itself.
  EXPECT_EQ(calls, 2);
}

}  // namespace
