/*
 * Maps a tween's progress to an eased value with one formula per ease. The power eases share
 * helpers that take the exponent, and the bounce eases are mirrored or halved forms of OutBounce.
 * Progress is expected in [0, 1] and is not clamped as a whole; only the exponential and elastic
 * eases pin their ends.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;  // about a tenth of overshoot
// About 2.595. Each half of the in-out curve is drawn at half height, so it needs a larger
// constant to overshoot by a similar tenth.
constexpr float kBackInOut = kBack * 1.525f;
// With the factor 10 on p, one swing takes 3 / 10 = 0.3 of the progress.
constexpr float kElastic = (2.0f * kPi) / 3.0f;
// With the factor 20 on p, one swing takes 4.5 / 20 = 0.225 of the progress.
constexpr float kElasticInOut = (2.0f * kPi) / 4.5f;

// Four parabolas that meet at height 1. Each later one is shifted to its own lowest point: the
// second bottoms out at p = 1.5 / 2.75, about 0.545, with the value 0.75.
float OutBounce(float p) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (p < 1.0f / d) return n * p * p;
  if (p < 2.0f / d) {
    p -= 1.5f / d;
    return n * p * p + 0.75f;
  }
  if (p < 2.5f / d) {
    p -= 2.25f / d;
    return n * p * p + 0.9375f;
  }
  p -= 2.625f / d;
  return n * p * p + 0.984375f;
}

float Pow(float p, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= p;
  return r;
}
float InPower(float p, int n) { return Pow(p, n); }
float OutPower(float p, int n) { return 1.0f - Pow(1.0f - p, n); }
// The factor 2^(n-1) makes the halves meet at 0.5: for n = 3, 4 * 0.125 = 0.5 on the left and 1 -
// 1 / 2 = 0.5 on the right.
float InOutPower(float p, int n) {
  return p < 0.5f ? Pow(2.0f, n - 1) * Pow(p, n) : 1.0f - Pow(-2.0f * p + 2.0f, n) / 2.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float p) {
  switch (ease) {
    case Ease::Linear:
      return p;
    case Ease::InSine:
      return 1.0f - std::cos(p * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(p * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * p) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return InPower(p, 2);
    case Ease::OutQuad:
      return OutPower(p, 2);
    case Ease::InOutQuad:
      return InOutPower(p, 2);
    case Ease::InCubic:
      return InPower(p, 3);
    case Ease::OutCubic:
      return OutPower(p, 3);
    case Ease::InOutCubic:
      return InOutPower(p, 3);
    case Ease::InQuart:
      return InPower(p, 4);
    case Ease::OutQuart:
      return OutPower(p, 4);
    case Ease::InOutQuart:
      return InOutPower(p, 4);
    case Ease::InQuint:
      return InPower(p, 5);
    case Ease::OutQuint:
      return OutPower(p, 5);
    case Ease::InOutQuint:
      return InOutPower(p, 5);
    case Ease::InExpo:
      // The bare formula gives 2^-10, about 0.001, at p = 0, so the start is pinned to 0.
      return p <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * p - 10.0f);
    case Ease::OutExpo:
      return p >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * p);
    case Ease::InOutExpo:
      if (p <= 0.0f) return 0.0f;
      if (p >= 1.0f) return 1.0f;
      return p < 0.5f ? std::pow(2.0f, 20.0f * p - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * p + 10.0f)) / 2.0f;
    case Ease::InCirc:
      // A p above 1 would put a negative number under the root and give NaN.
      return 1.0f - std::sqrt(1.0f - p * p);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (p - 1.0f) * (p - 1.0f));
    case Ease::InOutCirc:
      return p < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * p * p)) / 2.0f
                      : (std::sqrt(1.0f - Pow(-2.0f * p + 2.0f, 2)) + 1.0f) / 2.0f;
    case Ease::InElastic:
      if (p <= 0.0f) return 0.0f;
      if (p >= 1.0f) return 1.0f;
      // At p = 1 the angle is -0.75 * 2pi / 3 = -pi / 2, so the swing arrives at 1 as it peaks.
      return -std::pow(2.0f, 10.0f * p - 10.0f) * std::sin((p * 10.0f - 10.75f) * kElastic);
    case Ease::OutElastic:
      if (p <= 0.0f) return 0.0f;
      if (p >= 1.0f) return 1.0f;
      return std::pow(2.0f, -10.0f * p) * std::sin((p * 10.0f - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic:
      if (p <= 0.0f) return 0.0f;
      if (p >= 1.0f) return 1.0f;
      // At p = 0.5 the power is 1 and the sine is -1, so both branches give 0.5.
      return p < 0.5f
                 ? -(std::pow(2.0f, 20.0f * p - 10.0f) * std::sin((20.0f * p - 11.125f) * kElasticInOut)) / 2.0f
                 : (std::pow(2.0f, -20.0f * p + 10.0f) * std::sin((20.0f * p - 11.125f) * kElasticInOut)) / 2.0f + 1.0f;
    case Ease::InBack:
      // Dips below zero first: p = 0.5 gives about 0.338 - 0.425 = -0.088.
      return (kBack + 1.0f) * p * p * p - kBack * p * p;
    case Ease::OutBack: {
      float f = p - 1.0f;
      return 1.0f + (kBack + 1.0f) * f * f * f + kBack * f * f;
    }
    case Ease::InOutBack:
      return p < 0.5f
                 ? (Pow(2.0f * p, 2) * ((kBackInOut + 1.0f) * 2.0f * p - kBackInOut)) / 2.0f
                 : (Pow(2.0f * p - 2.0f, 2) * ((kBackInOut + 1.0f) * (p * 2.0f - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - p);
    case Ease::OutBounce:
      return OutBounce(p);
    case Ease::InOutBounce:
      // Each half squeezes a full bounce into half the range: p = 0.25 gives (1 - OutBounce(0.5))
      // / 2, about 0.117.
      return p < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * p)) / 2.0f : (1.0f + OutBounce(2.0f * p - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enumerators, which then acts as linear.
  return p;
}

}  // namespace engine
