/*
 * Compares easing curves with hand-worked values at chosen points and checks that they start at 0
 * and end at 1. There are two families: Easings::Functions, read through Interpolate, and Ease,
 * read through EvaluateEase; an EaseCurve can hold either. Curves with like names differ between
 * them: back ease-out at 0.5 is 1.375 in the first and 1.0876975 in the second, so one can't stand
 * in for the other.
 */
#include "engine/tween/easings.h"

#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace {

using engine::Easings::Functions;
using engine::Easings::Interpolate;

struct CurvePoint {
  Functions function;
  // Pinned because stored data picks a curve by this number: moving an enumerator would give
  // existing levels another curve.
  int number;  // authored in level data
  float p;
  float expected;
};

// Values worked out by hand from each curve's formula.
const CurvePoint kCurvePoints[] = {
    {Functions::Linear, 0, 0.5f, 0.5f},
    {Functions::QuadraticEaseIn, 1, 0.5f, 0.25f},
    {Functions::QuadraticEaseOut, 2, 0.5f, 0.75f},
    {Functions::QuadraticEaseInOut, 3, 0.25f, 0.125f},
    {Functions::QuadraticEaseInOut, 3, 0.75f, 0.875f},
    {Functions::CubicEaseIn, 4, 0.5f, 0.125f},
    {Functions::CubicEaseOut, 5, 0.5f, 0.875f},
    {Functions::CubicEaseInOut, 6, 0.25f, 0.0625f},
    {Functions::CubicEaseInOut, 6, 0.75f, 0.9375f},
    {Functions::QuarticEaseIn, 7, 0.5f, 0.0625f},
    {Functions::QuarticEaseOut, 8, 0.5f, 0.9375f},
    {Functions::QuarticEaseInOut, 9, 0.25f, 0.03125f},
    {Functions::QuarticEaseInOut, 9, 0.75f, 0.96875f},
    {Functions::QuinticEaseIn, 10, 0.5f, 0.03125f},
    {Functions::QuinticEaseOut, 11, 0.5f, 0.96875f},
    {Functions::QuinticEaseInOut, 12, 0.25f, 0.015625f},
    {Functions::SineEaseIn, 13, 0.5f, 0.2928932f},
    {Functions::SineEaseOut, 14, 0.5f, 0.7071068f},
    {Functions::SineEaseInOut, 15, 0.25f, 0.1464466f},
    {Functions::CircularEaseIn, 16, 0.5f, 0.1339746f},
    {Functions::CircularEaseOut, 17, 0.5f, 0.8660254f},
    {Functions::CircularEaseInOut, 18, 0.25f, 0.0669873f},
    {Functions::ExponentialEaseIn, 19, 0.0f, 0.0f},
    {Functions::ExponentialEaseIn, 19, 0.5f, 0.03125f},
    {Functions::ExponentialEaseOut, 20, 0.5f, 0.96875f},
    {Functions::ExponentialEaseInOut, 21, 0.25f, 0.015625f},
    {Functions::ElasticEaseIn, 22, 0.5f, -0.0220971f},
    {Functions::ElasticEaseOut, 23, 0.5f, 1.0220971f},
    {Functions::ElasticEaseInOut, 24, 0.75f, 1.0110485f},
    {Functions::BackEaseIn, 25, 0.5f, -0.375f},
    {Functions::BackEaseOut, 26, 0.5f, 1.375f},
    {Functions::BackEaseInOut, 27, 0.25f, -0.1875f},
    {Functions::BounceEaseIn, 28, 0.5f, 0.28125f},
    {Functions::BounceEaseOut, 29, 0.2f, 0.3025f},     // first arc, before 4/11
    {Functions::BounceEaseOut, 29, 0.5f, 0.71875f},    // second, before 8/11
    {Functions::BounceEaseOut, 29, 0.8f, 0.9122438f},  // third, before 9/10
    {Functions::BounceEaseOut, 29, 0.95f, 0.973f},     // last
    {Functions::BounceEaseInOut, 30, 0.25f, 0.140625f},
    {Functions::BounceEaseInOut, 30, 0.75f, 0.859375f},
};

// Some rows traced: quadratic ease-out at 0.5 is 1 - 0.5 * 0.5 = 0.75, back ease-in at 0.5 is
// 0.125 - 0.5 * sin(90 degrees) = -0.375, and the first bounce arc at 0.2 is 121 / 16 * 0.04 =
// 0.3025. The in-out curves are read at 0.25 or 0.75, because their halves meet at 0.5 whatever
// the shape.
TEST(EasingsTest, CurvesAtKnownPoints) {
  for (const CurvePoint& c : kCurvePoints) {
    EXPECT_EQ(static_cast<int>(c.function), c.number);
    EXPECT_NEAR(Interpolate(c.p, c.function), c.expected, 2e-6f) << "curve " << c.number << " at " << c.p;
  }
}

// The ends need care in the exponential curves: 2^(10 * (p - 1)) is about 0.00098 at p = 0,
// outside the 1e-5 allowed here, so the formula alone wouldn't pass.
TEST(EasingsTest, EveryCurveRunsFromZeroToOne) {
  for (int i = 0; i < engine::Easings::kFunctionCount; ++i) {
    auto f = static_cast<Functions>(i);
    EXPECT_NEAR(Interpolate(0.0f, f), 0.0f, 1e-5f) << "curve " << i;
    EXPECT_NEAR(Interpolate(1.0f, f), 1.0f, 1e-5f) << "curve " << i;
  }
}

TEST(EasingsTest, AnUnknownCurveIsLinear) { EXPECT_FLOAT_EQ(Interpolate(0.3f, static_cast<Functions>(99)), 0.3f); }

struct EasePoint {
  engine::Ease ease;
  float p;
  float expected;
};

TEST(EaseTest, LibraryEasesAtKnownPoints) {
  using engine::Ease;
  // With overshoot s = 1.70158, OutBack at 0.5 is 1 - (s + 1) * 0.125 + s * 0.25 = 1.0876975.
  const EasePoint points[] = {
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InCubic, 0.5f, 0.125f},         {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::OutBack, 0.5f, 1.0876975f},  // overshoot 1.70158
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const EasePoint& e : points)
    EXPECT_NEAR(engine::EvaluateEase(e.ease, e.p), e.expected, 2e-6f) << "ease " << static_cast<int>(e.ease);
  // InOutBounce is taken as the last ease: one added after it is checked only if this bound moves
  // too.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    EXPECT_NEAR(engine::EvaluateEase(static_cast<Ease>(i), 0.0f), 0.0f, 1e-5f) << "ease " << i;
    EXPECT_NEAR(engine::EvaluateEase(static_cast<Ease>(i), 1.0f), 1.0f, 1e-5f) << "ease " << i;
  }
}

TEST(EaseTest, ACurveCanBeALibraryEaseOrAGameCurve) {
  engine::EaseCurve library = engine::Ease::OutBack;
  engine::EaseCurve game = Functions::BackEaseOut;
  EXPECT_NEAR(library.Evaluate(0.5f), 1.0876975f, 1e-6f);
  EXPECT_NEAR(game.Evaluate(0.5f), 1.375f, 1e-6f);
  EXPECT_FLOAT_EQ(engine::EaseCurve().Evaluate(0.5f), 0.75f);  // the default ease is ease-out quadratic
}

}  // namespace
