#pragma once
// Second-order IIR filter (the usual audio-cookbook biquads), one channel of state.
// The music group's low-pass and the synthesiser's filters both use it.
namespace engine {

class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass };

  // q of 0.7071 gives the flat Butterworth response.
  void Set(Type type, float cutoffHz, float sampleRate, float q = 0.70710678f);
  void Reset() { z1_ = z2_ = 0.0f; }

  float Process(float x) {
    // Transposed direct form II: good numerical behaviour in float.
    float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
  float z1_ = 0.0f, z2_ = 0.0f;
};

}  // namespace engine
