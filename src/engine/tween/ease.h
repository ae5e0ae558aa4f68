#pragma once
// The eases of the engine's tweens: the usual library set (with the 1.70158 back overshoot and
// the 0.3-period elastic) and, through EaseCurve, any of the game's own Easings curves.
#include <cstdint>

#include "engine/tween/easings.h"

namespace engine {

enum class Ease : int32_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// What a tween uses when no ease is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

float EvaluateEase(Ease ease, float p);

// Either a library ease or one of the game's curves.
struct EaseCurve {
  bool usesGameCurve = false;
  Ease ease = kDefaultEase;
  Easings::Functions curve = Easings::Functions::Linear;

  EaseCurve() = default;
  EaseCurve(Ease e) : ease(e) {}                                      // NOLINT: an ease reads as a curve
  EaseCurve(Easings::Functions f) : usesGameCurve(true), curve(f) {}  // NOLINT

  float Evaluate(float p) const { return usesGameCurve ? Easings::Interpolate(p, curve) : EvaluateEase(ease, p); }
};

}  // namespace engine
