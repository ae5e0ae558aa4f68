/*
 * Draws sounds by adding samples into a Buffer, so overlapping notes and drums simply sum. Each
 * note or drum builds its own oscillators and filters and shares no phase or filter history with
 * others. The exception is Noise, which the caller passes in: the order of Snare and HiHat calls
 * on one generator decides their samples. Buffer-wide steps such as Saturate and Normalize work on
 * what has been drawn so far, and ToClip comes last because it gives the samples away.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

float Oscillate(Wave wave, float phase) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Pulse25:
      return phase < 0.25f ? 1.0f : -1.0f;
    case Wave::Triangle:
      // Rises from -1 at phase 0 to 1 at 0.5, then falls back, crossing 0 at 0.25 and 0.75.
      return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::Saw:
      return 2.0f * phase - 1.0f;
  }
  return 0.0f;
}

// Twelve semitones double the frequency: note 81 gives 880 Hz.
float NoteHz(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

float FmOperator::Next(float carrierHz, float ratio, float index) {
  float m = std::sin(kTwoPi * modulator_);
  float v = std::sin(kTwoPi * carrier_ + index * m);
  carrier_ += carrierHz / kRate;
  modulator_ += carrierHz * ratio / kRate;
  // Both phases are kept in [0, 1) so that float precision does not fade over a long sound.
  carrier_ -= std::floor(carrier_);
  modulator_ -= std::floor(modulator_);
  return v;
}

float Adsr::Level(float t, float held) const {
  if (t < 0.0f) return 0.0f;
  // The level while the note is held, ignoring release. A zero decay never reaches the division,
  // because u is not below 0 by then.
  auto sustained = [this](float u) {
    if (u < attack) return attack > 0.0f ? u / attack : 1.0f;
    u -= attack;
    if (u < decay) return 1.0f - (1.0f - sustain) * (u / decay);
    return sustain;
  };
  if (t < held) return sustained(t);
  if (release <= 0.0f) return 0.0f;
  float r = (t - held) / release;
  // Release falls from the level reached at `held`, not from sustain, so short notes do not jump.
  // With the default values and held = 0.055, decay is half done at 0.85, and halfway through
  // release the level is 0.425.
  return r >= 1.0f ? 0.0f : sustained(held) * (1.0f - r);
}

// exp(-6.9) is about 0.001, which is -60 dB.
float Decay(float t, float seconds) { return t < 0.0f ? 0.0f : std::exp(-6.9f * t / std::max(seconds, 1e-4f)); }

void OnePoleLowPass::Set(float cutoffHz) {
  float x = std::exp(-kTwoPi * std::clamp(cutoffHz, 1.0f, kRate * 0.49f) / kRate);
  // a_ is the share of the gap to the input that Process closes per sample; it nears 1 as the
  // cutoff rises.
  a_ = 1.0f - x;
}

Buffer::Buffer(float seconds) : samples_(static_cast<size_t>(std::max(0.0f, seconds) * kRate), 0.0f) {}

void Buffer::Mix(const Buffer& other, float startSeconds, float gain) {
  const int first = Index(startSeconds);
  // Clips the copy at both ends. With first = 900 in a buffer of 1000, only the first 100 samples
  // of `other` are added.
  const int begin = std::max(0, -first), end = std::min(other.size(), size() - first);
  for (int i = begin; i < end; ++i) samples_[static_cast<size_t>(first + i)] += other.at(i) * gain;
}

void Buffer::Gain(float gain) {
  for (float& v : samples_) v *= gain;
}

float Buffer::Peak() const {
  float peak = 0.0f;
  for (float v : samples_) peak = std::max(peak, std::fabs(v));
  return peak;
}

void Buffer::Normalize(float peak) {
  float p = Peak();
  if (p > 1e-6f) Gain(peak / p);
}

void Buffer::FadeEdges(float inSeconds, float outSeconds) {
  int n = size();
  int in = std::min(n, Index(inSeconds)), out = std::min(n, Index(outSeconds));
  // The outermost sample at each end is multiplied by exactly 0. Fades longer than the buffer are
  // cut to its size, and where the two overlap both apply.
  for (int i = 0; i < in; ++i) at(i) *= static_cast<float>(i) / static_cast<float>(in);
  for (int i = 0; i < out; ++i) at(n - 1 - i) *= static_cast<float>(i) / static_cast<float>(out);
}

namespace {
// A rational curve close to tanh over [-3, 3] and flat beyond: far cheaper than std::tanh.
float SoftClip(float x) {
  // At 3 the curve gives 3 * 36 / 108 = 1, so it meets the flat part without a step.
  x = std::clamp(x, -3.0f, 3.0f);
  float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}
}  // namespace

void Buffer::Saturate(float drive) {
  // Dividing by the curve's value at `drive` keeps a sample of 1 at 1 while quieter ones are
  // raised. drive must not be 0.
  float norm = SoftClip(drive);
  for (float& v : samples_) v = SoftClip(v * drive) / norm;
}

void Buffer::FoldTailIntoStart(float seconds) {
  // At most half is folded, so the part that remains is long enough to take the tail. With n =
  // 1000 and k = 200, samples 800 to 999 are added onto 0 to 199 and 800 remain.
  int n = size(), k = std::min(n / 2, Index(seconds));
  if (k <= 0) return;
  std::vector<float> tail(samples_.end() - k, samples_.end());
  samples_.resize(static_cast<size_t>(n - k));
  for (int i = 0; i < k; ++i) at(i) += tail[static_cast<size_t>(i)];
}

ClipRef Buffer::ToClip(std::string name) && { return MakeMonoClip(std::move(name), std::move(samples_)); }

void PlayNote(Buffer& out, const Instrument& in, float startSeconds, float heldSeconds, float midiNote,
              float velocity) {
  // The second oscillator starts at another phase so that the pair does not begin in step.
  Oscillator osc(in.wave), osc2(in.wave, 0.37f);
  Biquad filter;
  const bool filtered = in.cutoffStart > 0.0f;
  const bool bends = in.vibratoDepth > 0.0f || in.glideTime > 0.0f;
  const float length = in.envelope.Length(heldSeconds);
  const int first = Buffer::Index(startSeconds);
  // A note starting past the end gets a negative count and draws nothing.
  const int count = std::min(Buffer::Index(length), out.size() - first);
  const float baseHz = NoteHz(midiNote);
  const float detuneHz = in.detune != 0.0f ? NoteHz(midiNote + in.detune) : 0.0f;
  float ratio = 1.0f;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Pitch bends and the filter sweep change slowly: update them every 32 samples.
    if ((i & 31) == 0) {
      if (bends) {
        float semis = 0.0f;
        if (in.glideTime > 0.0f && t < in.glideTime) semis += in.glideFrom * (1.0f - t / in.glideTime);
        if (in.vibratoDepth > 0.0f) semis += in.vibratoDepth * std::sin(kTwoPi * in.vibratoHz * t);
        // One ratio bends both oscillators, which keeps the detune interval. A glide from 12
        // semitones is at 6 halfway through, a ratio of about 1.41.
        ratio = std::exp2(semis / 12.0f);
      }
      if (filtered) {
        float u = std::min(1.0f, t / std::max(length, 1e-3f));
        // The sweep is geometric, so it sounds even in pitch: from 8000 to 500 Hz it passes 2000
        // Hz halfway.
        float cutoff = in.cutoffStart * std::pow(std::max(in.cutoffEnd, 1.0f) / in.cutoffStart, u);
        filter.Set(Biquad::Type::LowPass, cutoff, kRate, in.resonance);
      }
    }
    float v = osc.Next(baseHz * ratio);
    if (detuneHz > 0.0f) v = 0.5f * (v + osc2.Next(detuneHz * ratio));
    if (filtered) v = filter.Process(v);
    out.Add(first + i, v * in.envelope.Level(t, heldSeconds) * in.gain * velocity);
  }
}

namespace {
// Per-sample factor of an exponential decay that falls about 60 dB over `seconds`.
float DecayStep(float seconds) { return std::exp(-6.9f / (std::max(seconds, 1e-4f) * kRate)); }
}  // namespace

void Kick(Buffer& out, float startSeconds, float gain) {
  Oscillator osc(Wave::Sine);
  const int first = Buffer::Index(startSeconds), count = Buffer::Index(0.35f);
  const float ampStep = DecayStep(0.35f), sweepStep = std::exp(-30.0f / kRate);
  float amp = 1.0f, sweep = 1.0f;
  for (int i = 0; i < count; ++i) {
    float click = i < 60 ? 0.4f * (1.0f - static_cast<float>(i) / 60.0f) : 0.0f;
    // The pitch drops from 155 Hz towards 45 Hz and is near 50 Hz after 0.1 seconds. The click is
    // a 60-sample ramp that sharpens the attack, since the sine starts at 0.
    out.Add(first + i, (osc.Next(45.0f + 110.0f * sweep) * amp + click) * gain);
    amp *= ampStep;
    sweep *= sweepStep;
  }
}

void Snare(Buffer& out, float startSeconds, float gain, Noise& noise) {
  Oscillator body(Wave::Triangle);
  Biquad band;
  band.Set(Biquad::Type::BandPass, 2500.0f, kRate, 0.6f);
  const int first = Buffer::Index(startSeconds), count = Buffer::Index(0.22f);
  // The tone dies in less than half the time of the hiss, leaving noise as the drum's tail.
  const float toneStep = DecayStep(0.09f), hissStep = DecayStep(0.2f);
  float toneAmp = 0.5f, hissAmp = 1.6f;
  for (int i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    float tone = body.Next(185.0f - 40.0f * t) * toneAmp;
    float hiss = band.Process(noise.Next()) * hissAmp;
    out.Add(first + i, (tone + hiss) * gain);
    toneAmp *= toneStep;
    hissAmp *= hissStep;
  }
}

void HiHat(Buffer& out, float startSeconds, float gain, float length, Noise& noise) {
  Biquad high;
  high.Set(Biquad::Type::HighPass, 7000.0f, kRate, 0.8f);
  const int first = Buffer::Index(startSeconds), count = Buffer::Index(length);
  // The same length sets the decay and the sample count, so the hit is about 60 dB down where it
  // is cut off.
  const float step = DecayStep(length);
  float amp = gain;
  for (int i = 0; i < count; ++i) {
    out.Add(first + i, high.Process(noise.Next()) * amp);
    amp *= step;
  }
}

}  // namespace engine::synth
