/*
 * Evaluates one of the numbered curves at progress p. Each case is a closed formula without state,
 * and p is not clamped. The back and bounce cases are built by mirroring and halving BackIn and
 * BounceOut. The elastic, back and bounce formulas differ from those behind Ease, so the similar
 * names in the two sets don't give the same motion.
 */
#include "engine/tween/easings.h"

#include <cmath>

namespace engine::Easings {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;

// Four parabolas that meet near height 1, at p = 4/11, 8/11 and 9/10. Between those points the
// curve falls to about 0.7, 0.91 and 0.973, so the bounces get smaller. The tests must stay in
// rising order, as each relies on the one before it having failed.
float BounceOut(float p) {
  if (p < 4.0f / 11.0f) return (121.0f * p * p) / 16.0f;
  if (p < 8.0f / 11.0f) return (363.0f / 40.0f * p * p) - (99.0f / 10.0f * p) + 17.0f / 5.0f;
  if (p < 9.0f / 10.0f) return (4356.0f / 361.0f * p * p) - (35442.0f / 1805.0f * p) + 16061.0f / 1805.0f;
  return (54.0f / 5.0f * p * p) - (513.0f / 25.0f * p) + 268.0f / 25.0f;
}
float BounceIn(float p) { return 1.0f - BounceOut(1.0f - p); }
// The back curve without an overshoot constant: its dip comes from the sine term.
float BackIn(float p) { return p * p * p - p * std::sin(p * kPi); }

}  // namespace

float Interpolate(float p, Functions function) {
  switch (function) {
    case Functions::Linear:
      return p;

    case Functions::QuadraticEaseIn:
      return p * p;
    case Functions::QuadraticEaseOut:
      // Equals 1 - (1 - p)^2, so p = 0.5 gives 0.75.
      return -(p * (p - 2.0f));
    case Functions::QuadraticEaseInOut:
      return p < 0.5f ? 2.0f * p * p : (-2.0f * p * p) + (4.0f * p) - 1.0f;

    case Functions::CubicEaseIn:
      return p * p * p;
    case Functions::CubicEaseOut: {
      float f = p - 1.0f;
      return f * f * f + 1.0f;
    }
    case Functions::CubicEaseInOut: {
      if (p < 0.5f) return 4.0f * p * p * p;
      // f runs from -1 to 0 over the second half, so this branch starts at 0.5 * -1 + 1 = 0.5,
      // where the first one stops.
      float f = (2.0f * p) - 2.0f;
      return 0.5f * f * f * f + 1.0f;
    }

    case Functions::QuarticEaseIn:
      return p * p * p * p;
    case Functions::QuarticEaseOut: {
      float f = p - 1.0f;
      // The factor (1 - p) is -f and supplies the minus sign that an even power loses: p = 0.5
      // gives 1 - 0.0625 = 0.9375.
      return f * f * f * (1.0f - p) + 1.0f;
    }
    case Functions::QuarticEaseInOut: {
      if (p < 0.5f) return 8.0f * p * p * p * p;
      // Not doubled as in the cubic and quintic cases, hence the factor 8 below: at p = 0.5, -8 *
      // 0.0625 + 1 = 0.5.
      float f = p - 1.0f;
      return -8.0f * f * f * f * f + 1.0f;
    }

    case Functions::QuinticEaseIn:
      return p * p * p * p * p;
    case Functions::QuinticEaseOut: {
      float f = p - 1.0f;
      return f * f * f * f * f + 1.0f;
    }
    case Functions::QuinticEaseInOut: {
      if (p < 0.5f) return 16.0f * p * p * p * p * p;
      float f = (2.0f * p) - 2.0f;
      return 0.5f * f * f * f * f * f + 1.0f;
    }

    case Functions::SineEaseIn:
      // The rising quarter of a sine from -1 to 0, lifted by 1.
      return std::sin((p - 1.0f) * kHalfPi) + 1.0f;
    case Functions::SineEaseOut:
      return std::sin(p * kHalfPi);
    case Functions::SineEaseInOut:
      return 0.5f * (1.0f - std::cos(p * kPi));

    case Functions::CircularEaseIn:
      return 1.0f - std::sqrt(1.0f - (p * p));
    case Functions::CircularEaseOut:
      return std::sqrt((2.0f - p) * p);
    case Functions::CircularEaseInOut:
      if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
      // The product under the root equals 1 - (2p - 2)^2: 0 at p = 0.5 and 1 at p = 1.
      return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);

    case Functions::ExponentialEaseIn:
      // Only an exact 0 is pinned; just above it the curve starts from about 0.001.
      return p == 0.0f ? p : std::pow(2.0f, 10.0f * (p - 1.0f));
    case Functions::ExponentialEaseOut:
      return p == 1.0f ? p : 1.0f - std::pow(2.0f, -10.0f * p);
    case Functions::ExponentialEaseInOut:
      if (p == 0.0f || p == 1.0f) return p;
      if (p < 0.5f) return 0.5f * std::pow(2.0f, (20.0f * p) - 10.0f);
      return -0.5f * std::pow(2.0f, (-20.0f * p) + 10.0f) + 1.0f;

    case Functions::ElasticEaseIn:
      // Needs no pinned ends: the sine is 0 at p = 0, and at p = 1 its angle is 13 quarter turns,
      // where it is 1.
      return std::sin(13.0f * kHalfPi * p) * std::pow(2.0f, 10.0f * (p - 1.0f));
    case Functions::ElasticEaseOut:
      return std::sin(-13.0f * kHalfPi * (p + 1.0f)) * std::pow(2.0f, -10.0f * p) + 1.0f;
    case Functions::ElasticEaseInOut:
      if (p < 0.5f) return 0.5f * std::sin(13.0f * kHalfPi * (2.0f * p)) * std::pow(2.0f, 10.0f * ((2.0f * p) - 1.0f));
      // With 2p - 1 as its own progress, this half starts at 0.5 * (-1 + 2) = 0.5 and ends at 1.
      return 0.5f *
             (std::sin(-13.0f * kHalfPi * ((2.0f * p - 1.0f) + 1.0f)) * std::pow(2.0f, -10.0f * (2.0f * p - 1.0f)) +
              2.0f);

    case Functions::BackEaseIn:
      // Dips much deeper than Ease::InBack: p = 0.5 gives 0.125 - 0.5 = -0.375.
      return BackIn(p);
    case Functions::BackEaseOut:
      return 1.0f - BackIn(1.0f - p);
    case Functions::BackEaseInOut:
      if (p < 0.5f) return 0.5f * BackIn(2.0f * p);
      // The mirrored curve at half size, lifted by 0.5 to join the first half.
      return 0.5f * (1.0f - BackIn(1.0f - (2.0f * p - 1.0f))) + 0.5f;

    case Functions::BounceEaseIn:
      return BounceIn(p);
    case Functions::BounceEaseOut:
      return BounceOut(p);
    case Functions::BounceEaseInOut:
      if (p < 0.5f) return 0.5f * BounceIn(p * 2.0f);
      return 0.5f * BounceOut(p * 2.0f - 1.0f) + 0.5f;
  }
  return p;
}

}  // namespace engine::Easings
