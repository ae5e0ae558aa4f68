/*
 * Plays finger presses, drags and releases and checks which aim calls come out, and what the
 * aimers then do with the line and the arm. A recording listener sits on the same object as the
 * input, so a test reads the begin, update and end calls in the order they arrived. ThrowingInput
 * builds its aim up from finger movement, while DirectionInput sends the unit vector from its
 * origin to the finger, so the same gesture is judged differently for the two. The two also part
 * ways when input is switched off mid-aim: the first drops the aim, the second keeps it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "player/aim_cone.h"
#include "player/aim_listener_compact.h"
#include "player/direction_aimer.h"
#include "player/direction_input.h"
#include "player/look_at_aimer.h"
#include "player/main_character.h"
#include "player/throwing_input.h"
#include "player_fixture.h"

using engine::Vec2;

namespace player_test {
namespace {

// Writes down every aim call it receives.
struct AimLog : engine::Component, IAimListener {
  // kind is "begin", "update" or "end", and point is the vector passed along with the call.
  struct Call {
    std::string kind;
    Vec2 point;
  };
  std::vector<Call> calls;
  void OnAimBegin(Vec2 p) override { calls.push_back({"begin", p}); }
  void OnAimUpdate(Vec2 p) override { calls.push_back({"update", p}); }
  void OnAimEnd(Vec2 p) override { calls.push_back({"end", p}); }
  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& c : calls) n += c.kind == kind;
    return n;
  }
  // Needs at least one recorded call, since back() on an empty vector is undefined. Tests that may
  // have none check calls first.
  const Call& Last() const { return calls.back(); }
};

class AimInputTest : public PlayerTest {
 protected:
  // A character at `at` with a throwing input of inputSize (2, 5).
  ThrowingInput* Thrower(Vec2 at = {0, 0}) {
    // The log goes on before the input, so it is already on the object whenever the input gathers
    // its listeners.
    engine::GameObject* o = Create("Thrower");
    o->transform()->SetPosition(at);
    log_ = o->AddComponent<AimLog>();
    auto* input = o->AddComponent<ThrowingInput>();
    // The first number is the length of the starting aim and the second the longest aim a drag can
    // reach.
    input->inputSize = {2, 5};
    return input;
  }
  // The aim is measured from a child object rather than from the character's own position. With
  // the default origin (0, 1), a finger at (3, 1) therefore aims straight right.
  DirectionInput* Director(Vec2 origin = {0, 1}) {
    engine::GameObject* o = Create("Director");
    engine::GameObject* chest = Create("Chest", o->transform());
    chest->transform()->SetPosition(origin);
    log_ = o->AddComponent<AimLog>();
    auto* input = o->AddComponent<DirectionInput>();
    input->aimOrigin = chest->transform();
    return input;
  }
  engine::GameObject* Create(const char* name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent);
  }
  static void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
  }
  // Points at the log of the object built last by Thrower or Director, and is null in tests that
  // use neither.
  AimLog* log_ = nullptr;
};

// Listeners on the input's own object come first, in the order they were added, and outsiders
// follow in the order they registered.
TEST_F(AimInputTest, CompactKeepsInsertionOrderAndIgnoresRepeats) {
  engine::GameObject* o = Create("Character");
  auto* own1 = o->AddComponent<AimLog>();
  auto* own2 = o->AddComponent<AimLog>();
  own2->SetEnabled(false);  // switched-off listeners are collected too
  auto* input = o->AddComponent<DirectionInput>();
  engine::GameObject* enemy = Create("Enemy");
  auto* outsider = enemy->AddComponent<AimLog>();
  // The outsider registers before own1 does, yet has to end up behind both own listeners. The
  // second registration must not list it twice, or it would get each aim call double.
  input->Register(outsider);
  input->Register(outsider);
  // own1 is already in the list by being on the same object, so registering it must change
  // nothing. own2 is never registered by hand and is still expected.
  input->Register(own1);
  EXPECT_EQ(input->aimListener.listeners(), (std::vector<IAimListener*>{own1, own2, outsider}));
  input->Unregister(outsider);
  EXPECT_EQ(input->aimListener.listeners(), (std::vector<IAimListener*>{own1, own2}));
}

TEST_F(AimInputTest, MainCharacterFindsItsInput) {
  engine::GameObject* o = Create("Character");
  auto* input = o->AddComponent<ThrowingInput>();
  auto* main = o->AddComponent<MainCharacter>();
  EXPECT_EQ(main->Input(), input);
  EXPECT_EQ(MainCharacter::Find(), main);
}

TEST_F(AimInputTest, ThrowingAimStartsDiagonalTowardTheFingersSide) {
  struct Case {
    Vec2 finger;
    Vec2 expected;
  };
  // Each component of a 45° vector of length 2: 2 / 1.414 = 1.414.
  const float d = 2.0f / std::sqrt(2.0f);
  const Case cases[] = {
      {{4, -3}, {d, d}},   // right of the character, below it: still up-right
      {{-4, 5}, {-d, d}},  // left
      {{3, 6}, {d, d}},    // exactly level in x counts as the right side
  };
  // The character stands at x = 3, so the side is judged relative to it and not to the world's
  // zero: a finger at x = 4 is right, one at x = -4 is left.
  ThrowingInput* input = Thrower({3, 0});
  for (const Case& c : cases) {
    Press(c.finger);
    ASSERT_FALSE(log_->calls.empty());
    EXPECT_EQ(log_->Last().kind, "begin");
    ExpectNear(log_->Last().point, c.expected);
    EXPECT_NEAR(log_->Last().point.Length(), 2.0f, 1e-4f);
    ExpectNear(input->pressPosition, c.finger, 1e-2f);
    // Ends this aim, so that the next case's press is a begin again on the same input.
    Release(c.finger);
  }
}

TEST_F(AimInputTest, ThrowingDragAddsTwiceTheMovementAndClampsWithoutTurning) {
  ThrowingInput* input = Thrower();
  Press({1, 0});
  // The start is about (1.41, 1.41), since a press right of the character aims up-right at length
  // 2.
  Vec2 start = input->aimDirection;
  MoveTo({2, 0});  // one unit right adds (2, 0)
  ExpectNear(input->aimDirection, start + Vec2{2, 0}, 1e-2f);
  EXPECT_EQ(log_->Last().kind, "update");
  // Far up and right: cut back to the longest aim, same direction.
  MoveTo({12, 10});
  // The finger went from (1, 0) to (12, 10), a movement of (11, 10), which counts double. The sum
  // is about (23.4, 21.4), 31.7 long, so it is cut to 5 with its direction kept.
  Vec2 unclamped = start + Vec2{22, 20};
  EXPECT_NEAR(input->aimDirection.Length(), 5.0f, 1e-3f);
  ExpectNear(input->aimDirection.Normalized(), unclamped.Normalized(), 1e-3f);
  // Back to the press point: not the initial aim, because the clamp lost length on the way.
  MoveTo({1, 0});
  EXPECT_GT((input->aimDirection - start).Length(), 0.5f);
  Release({1, 0});
  EXPECT_EQ(log_->Last().kind, "end");
  EXPECT_FALSE(input->isPressed);
}

// The drag adds (1, 1) to the start, giving about (2.41, 2.41). That is 3.4 long and under the
// limit of 5, so no length is lost and the way back cancels it exactly.
TEST_F(AimInputTest, ThrowingDragBackWithoutClampReturnsToTheStart) {
  ThrowingInput* input = Thrower();
  Press({1, 0});
  Vec2 start = input->aimDirection;
  MoveTo({1.5f, 0.5f});
  MoveTo({1, 0});
  ExpectNear(input->aimDirection, start, 1e-2f);
}

// Switching input off drops a throwing aim altogether: the later release finds nothing pressed and
// sends no end. Listeners therefore can't count on an end for each begin.
TEST_F(AimInputTest, ThrowingDisabledMidAimSendsNoEndAndTheNextPressStartsAfresh) {
  ThrowingInput* input = Thrower();
  Press({1, 0});
  MoveTo({2, 2});
  GameActions::OnInputEnableChanged.Raise(false);
  Release({2, 2});
  EXPECT_EQ(log_->Count("end"), 0);
  EXPECT_FALSE(input->isPressed);
  GameActions::OnInputEnableChanged.Raise(true);
  Press({-1, 0});
  EXPECT_EQ(log_->Last().kind, "begin");
  // The new aim points left at the starting length of 2, so nothing of the earlier drag to (2, 2)
  // was carried over.
  EXPECT_LT(log_->Last().point.x, 0.0f);
  EXPECT_NEAR(log_->Last().point.Length(), 2.0f, 1e-4f);
}

TEST_F(AimInputTest, APressOverTheInterfaceBeginsNoAimButAReleaseOverItEndsOne) {
  // The top band of the screen is a panel.
  Input().SetPointerOverUiQuery([](Vec2 screen) { return screen.y > 800.0f; });
  Director();
  // Screen height 900 lies inside the panel's band above 800. The tap has to be given as a world
  // point, hence the conversion.
  Vec2 onPanel = camera_->ScreenToWorldPoint({270, 900});
  Tap(onPanel);
  EXPECT_TRUE(log_->calls.empty());
  Press({3, 1});
  MoveTo(onPanel);
  // The aim began off the panel, so the release must still end it, or the character would be left
  // aiming.
  Release(onPanel);
  EXPECT_EQ(log_->Count("begin"), 1);
  EXPECT_EQ(log_->Count("end"), 1);
}

TEST_F(AimInputTest, ThrowingPressOverTheInterfaceBeginsNoAim) {
  Input().SetPointerOverUiQuery([](Vec2 screen) { return screen.y > 800.0f; });
  Thrower();
  Tap(camera_->ScreenToWorldPoint({270, 900}));
  EXPECT_TRUE(log_->calls.empty());
}

// Seen from the origin (0, 1), the finger at (3, 5) is offset by (3, 4), which is 5 long and gives
// (0.6, 0.8). The same sum turns (-4, 1) into (-1, 0) and (0, -3) into (0, -1).
TEST_F(AimInputTest, DirectionSendsUnitVectorsAndUpdateThenEndOnRelease) {
  DirectionInput* input = Director({0, 1});
  int inputs = 0;
  GameActions::OnInput.Subscribe(engine::CallbackKey::Slot(this, 1), [&] { ++inputs; });
  Press({3, 5});
  EXPECT_EQ(inputs, 1);
  ExpectNear(log_->Last().point, {0.6f, 0.8f}, 1e-2f);
  MoveTo({-4, 1});
  ExpectNear(log_->Last().point, {-1, 0}, 1e-2f);
  Release({0, -3});
  // Guards the subtraction below: the size is unsigned, so size() - 2 would wrap round to a huge
  // index with fewer than two calls.
  ASSERT_GE(log_->calls.size(), 2u);
  const auto& update = log_->calls[log_->calls.size() - 2];
  EXPECT_EQ(update.kind, "update");
  EXPECT_EQ(log_->Last().kind, "end");
  // A release first sends its own position as an update and then ends with the same vector, so
  // listeners that only follow updates also see the final aim.
  EXPECT_EQ(update.point, log_->Last().point);
  ExpectNear(log_->Last().point, {0, -1}, 1e-2f);
  for (const auto& c : log_->calls) EXPECT_NEAR(c.point.Length(), 1.0f, 1e-3f);
  EXPECT_FALSE(input->isPressed);
}

TEST_F(AimInputTest, DirectionFingerOnTheOriginIsTheZeroVector) {
  Director({0, 1});
  // Going to the screen and back can shift the point by a rounding error. The origin is moved onto
  // the shifted point, so that the difference is exactly zero and can be compared without a
  // tolerance.
  Vec2 origin = camera_->ScreenToWorldPoint(Screen({0, 1}));  // the exact point the finger maps to
  engine::GameObject* o = engine::GameObject::Find("Director");
  o->GetComponent<DirectionInput>()->aimOrigin->SetPosition(origin);
  Press(origin);
  EXPECT_EQ(log_->Last().point, Vec2{});
}

// Unlike a throwing aim, a direction aim survives the switch-off: moves are silent meanwhile, the
// press is kept, and the next move after switching on is an update.
TEST_F(AimInputTest, DirectionDisabledKeepsTheAimAndResumesWhenEnabled) {
  DirectionInput* input = Director();
  Press({2, 1});
  GameActions::OnInputEnableChanged.Raise(false);
  size_t before = log_->calls.size();
  MoveTo({2, 3});
  EXPECT_EQ(log_->calls.size(), before);
  EXPECT_TRUE(input->isPressed);
  GameActions::OnInputEnableChanged.Raise(true);
  MoveTo({2, 4});
  EXPECT_EQ(log_->Last().kind, "update");
  Release({2, 4});
  EXPECT_EQ(log_->Count("end"), 1);
}

TEST_F(AimInputTest, AimConeIsAboutEighteenDegrees) {
  struct Case {
    float degrees;
    bool aimed;
  };
  // The tolerance 0.05 puts the limit at a cosine of 0.95, about 18.19°. The cosine of 18° is
  // 0.951 and passes, while that of 18.5° is 0.948 and does not.
  const Case cases[] = {{0, true}, {10, true}, {18, true}, {18.5f, false}, {40, false}, {180, false}};
  const Vec2 origin{1, 1}, head{1, 6};
  for (const Case& c : cases) {
    Vec2 aim = Vec2{0, 1}.Rotated(c.degrees);
    EXPECT_EQ(IsAimedAt(origin, head, aim, 0.05f), c.aimed) << c.degrees;
    // The length of the aim must not matter, so an aim three times as long gives the same answer.
    EXPECT_EQ(IsAimedAt(origin, head, aim * 3.0f, 0.05f), c.aimed) << "scaled " << c.degrees;
  }
  // A zero aim has no direction and must count as not aimed, whatever the tolerance.
  EXPECT_FALSE(IsAimedAt(origin, head, {0, 0}, 0.05f));
}

TEST_F(AimInputTest, DirectionAimerDrawsFromItsPointAlongTheAimWhileHeld) {
  engine::GameObject* o = Create("Character");
  engine::GameObject* chest = Create("Chest", o->transform());
  chest->transform()->SetPosition({0, 1});
  auto* line = o->AddComponent<engine::LineRenderer>();
  auto* aimer = o->AddComponent<DirectionAimer>();
  aimer->aimTransform = chest->transform();
  aimer->lineLength = 3.0f;
  auto* input = o->AddComponent<DirectionInput>();
  input->aimOrigin = chest->transform();
  Frames(1);
  EXPECT_FALSE(line->enabled());
  Press({5, 1});
  EXPECT_TRUE(line->enabled());
  ASSERT_EQ(line->positionCount(), 2);
  ExpectNear(line->positions[0], {0, 1});
  // The finger is 5 units from the chest but the line stays 3 long: (0, 1) plus 3 times (1, 0) is
  // (3, 1). Aiming up gives (0, 4) in the same way.
  ExpectNear(line->positions[1], {3, 1}, 1e-2f);
  MoveTo({0, 9});
  ExpectNear(line->positions[1], {0, 4}, 1e-2f);
  Release({0, 9});
  EXPECT_FALSE(line->enabled());
}

class LookAtAimerTest : public AimInputTest {
 protected:
  // Builds a thrower whose arm rests at the given local angle. The input gets no aimOrigin here,
  // and the expected angles are those of the finger as seen from (0, 0).
  LookAtAimer* Arm(bool animate, float rest = 20.0f) {
    engine::GameObject* o = Create("Thrower");
    o->SetActive(false);  // as a template builds it: fields first, then Awake
    engine::GameObject* arm = Create("Arm", o->transform());
    arm->transform()->SetLocalRotation(rest);
    auto* aimer = o->AddComponent<LookAtAimer>();
    aimer->rotateTransform = arm->transform();
    aimer->animate = animate;
    o->AddComponent<DirectionInput>();
    o->SetActive(true);
    arm_ = arm->transform();
    return aimer;
  }
  engine::Transform* arm_ = nullptr;
};

TEST_F(LookAtAimerTest, SnapsBackAtOnceWithoutAnimation) {
  Arm(false);
  Press({0, 5});
  EXPECT_NEAR(engine::WrapAngle(arm_->rotation()), 90.0f, 1.0f);
  Release({0, 5});
  // No frame passes between the release and this check, so the arm must be back at its rest angle
  // within the release itself.
  EXPECT_FLOAT_EQ(arm_->localRotation(), 20.0f);
}

TEST_F(LookAtAimerTest, MirroredRigTurnsTheOtherWayRound) {
  Arm(false);
  arm_->parent()->SetLocalScale({-1, 1});
  Press({5, 0});  // aim straight right: 0°, minus 180 for the mirrored part
  // Adding 180 and wrapping puts the expected angle at zero, so a result of 180 and one of -180
  // both pass.
  EXPECT_NEAR(std::fabs(engine::WrapAngle(arm_->rotation() + 180.0f)), 0.0f, 2.0f);
}

TEST_F(LookAtAimerTest, HoldsAQuarterSecondThenTurnsBackAt360DegreesPerSecond) {
  Arm(true, 0.0f);
  Press({0, 5});  // aim up: 90°
  Release({0, 5});
  float aimed = engine::WrapAngle(arm_->localRotation());
  EXPECT_NEAR(aimed, 90.0f, 1.0f);
  Frames(11);  // 0.22 s: still held
  EXPECT_NEAR(engine::WrapAngle(arm_->localRotation()), aimed, 1e-3f);
  // 16 frames make 0.32 s, some 0.07 s past the quarter second. At 360° per second the arm has
  // turned about 25° of its 90°.
  Frames(5);  // past the hold, turning at 7.2° a frame
  float turning = engine::WrapAngle(arm_->localRotation());
  EXPECT_LT(turning, aimed - 5.0f);
  EXPECT_GT(turning, 0.0f);
  Frames(20);  // 90° takes 0.25 s
  // The comparison is near exact, so the swing must finish on the rest angle itself and not a step
  // short of it or past it.
  EXPECT_FLOAT_EQ(arm_->localRotation(), 0.0f);
}

TEST_F(LookAtAimerTest, ANewPressDuringTheSwingBackCancelsIt) {
  LookAtAimer* aimer = Arm(true, 0.0f);
  Press({0, 5});
  Release({0, 5});
  Frames(15);
  EXPECT_TRUE(aimer->IsSwingingBack());
  Press({-5, 0});  // aim left: 180°
  EXPECT_FALSE(aimer->IsSwingingBack());
  // 0.6 s is long enough for a hold and a whole swing back, so an arm still at 180° shows that the
  // old swing was dropped and not just delayed.
  Frames(30);
  EXPECT_NEAR(std::fabs(engine::WrapAngle(arm_->rotation())), 180.0f, 1.0f);
}

}  // namespace
}  // namespace player_test
