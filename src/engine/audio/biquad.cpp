/*
 * Derives the coefficients that Process applies to each sample. The filter's history is left
 * alone, so the cutoff can be moved in the middle of a sound without a jump; call Reset to begin
 * from silence.
 */
#include "engine/audio/biquad.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Biquad::Set(Type type, float cutoffHz, float sampleRate, float q) {
  // Keep the cutoff inside (0, Nyquist) so the coefficients stay stable.
  float nyquist = sampleRate * 0.5f;
  float f = std::clamp(cutoffHz, 10.0f, nyquist * 0.98f);
  // q is a divisor below, so it must stay above 0.
  q = std::max(q, 0.05f);
  double w0 = 2.0 * 3.14159265358979323846 * f / sampleRate;
  double cs = std::cos(w0), sn = std::sin(w0);
  double alpha = sn / (2.0 * q);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (type) {
    case Type::LowPass:
      b0 = (1.0 - cs) * 0.5;
      b1 = 1.0 - cs;
      b2 = (1.0 - cs) * 0.5;
      break;
    case Type::HighPass:
      b0 = (1.0 + cs) * 0.5;
      b1 = -(1.0 + cs);
      b2 = (1.0 + cs) * 0.5;
      break;
    case Type::BandPass:
      b0 = alpha;
      b1 = 0.0;
      b2 = -alpha;
      break;
  }
  // Dividing by a0 lets Process omit a factor on its output. For the low-pass, a constant input
  // then passes at gain 1.
  double a0 = 1.0 + alpha;
  b0_ = static_cast<float>(b0 / a0);
  b1_ = static_cast<float>(b1 / a0);
  b2_ = static_cast<float>(b2 / a0);
  a1_ = static_cast<float>(-2.0 * cs / a0);
  a2_ = static_cast<float>((1.0 - alpha) / a0);
}

}  // namespace engine
