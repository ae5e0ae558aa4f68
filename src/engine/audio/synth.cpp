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
      return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::Saw:
      return 2.0f * phase - 1.0f;
  }
  return 0.0f;
}

float NoteHz(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

float FmOperator::Next(float carrierHz, float ratio, float index) {
  float m = std::sin(kTwoPi * modulator_);
  float v = std::sin(kTwoPi * carrier_ + index * m);
  carrier_ += carrierHz / kRate;
  modulator_ += carrierHz * ratio / kRate;
  carrier_ -= std::floor(carrier_);
  modulator_ -= std::floor(modulator_);
  return v;
}

float Adsr::Level(float t, float held) const {
  if (t < 0.0f) return 0.0f;
  auto sustained = [this](float u) {
    if (u < attack) return attack > 0.0f ? u / attack : 1.0f;
    u -= attack;
    if (u < decay) return 1.0f - (1.0f - sustain) * (u / decay);
    return sustain;
  };
  if (t < held) return sustained(t);
  if (release <= 0.0f) return 0.0f;
  float r = (t - held) / release;
  return r >= 1.0f ? 0.0f : sustained(held) * (1.0f - r);
}

float Decay(float t, float seconds) { return t < 0.0f ? 0.0f : std::exp(-6.9f * t / std::max(seconds, 1e-4f)); }

void OnePoleLowPass::Set(float cutoffHz) {
  float x = std::exp(-kTwoPi * std::clamp(cutoffHz, 1.0f, kRate * 0.49f) / kRate);
  a_ = 1.0f - x;
}

Buffer::Buffer(float seconds) : samples_(static_cast<size_t>(std::max(0.0f, seconds) * kRate), 0.0f) {}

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
  for (int i = 0; i < in; ++i) at(i) *= static_cast<float>(i) / static_cast<float>(in);
  for (int i = 0; i < out; ++i) at(n - 1 - i) *= static_cast<float>(i) / static_cast<float>(out);
}

void Buffer::Saturate(float drive) {
  float norm = std::tanh(drive);
  for (float& v : samples_) v = std::tanh(v * drive) / norm;
}

void Buffer::FoldTailIntoStart(float seconds) {
  int n = size(), k = std::min(n / 2, Index(seconds));
  if (k <= 0) return;
  std::vector<float> tail(samples_.end() - k, samples_.end());
  samples_.resize(static_cast<size_t>(n - k));
  for (int i = 0; i < k; ++i) at(i) += tail[static_cast<size_t>(i)];
}

ClipRef Buffer::ToClip(std::string name) && { return MakeMonoClip(std::move(name), std::move(samples_)); }

void PlayNote(Buffer& out, const Instrument& in, float startSeconds, float heldSeconds, float midiNote,
              float velocity) {
  Oscillator osc(in.wave), osc2(in.wave, 0.37f);
  Biquad filter;
  bool filtered = in.cutoffStart > 0.0f;
  float length = in.envelope.Length(heldSeconds);
  int first = Buffer::Index(startSeconds), count = Buffer::Index(length);
  float baseHz = NoteHz(midiNote);
  float detuneHz = in.detune != 0.0f ? NoteHz(midiNote + in.detune) : 0.0f;
  for (int i = 0; i < count; ++i) {
    if (first + i >= out.size()) break;
    float t = static_cast<float>(i) / kRate;
    float semis = 0.0f;
    if (in.glideTime > 0.0f && t < in.glideTime) semis += in.glideFrom * (1.0f - t / in.glideTime);
    if (in.vibratoDepth > 0.0f) semis += in.vibratoDepth * std::sin(kTwoPi * in.vibratoHz * t);
    float ratio = semis != 0.0f ? std::pow(2.0f, semis / 12.0f) : 1.0f;
    float v = osc.Next(baseHz * ratio);
    if (detuneHz > 0.0f) v = 0.5f * (v + osc2.Next(detuneHz * ratio));
    if (filtered && (i & 31) == 0) {
      float u = std::min(1.0f, t / std::max(length, 1e-3f));
      float cutoff = in.cutoffStart * std::pow(std::max(in.cutoffEnd, 1.0f) / in.cutoffStart, u);
      filter.Set(Biquad::Type::LowPass, cutoff, kRate, in.resonance);
    }
    if (filtered) v = filter.Process(v);
    out.Add(first + i, v * in.envelope.Level(t, heldSeconds) * in.gain * velocity);
  }
}

void Kick(Buffer& out, float startSeconds, float gain) {
  Oscillator osc(Wave::Sine);
  int first = Buffer::Index(startSeconds), count = Buffer::Index(0.35f);
  for (int i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    float hz = 45.0f + 110.0f * std::exp(-t * 30.0f);
    float click = i < 60 ? 0.4f * (1.0f - static_cast<float>(i) / 60.0f) : 0.0f;
    out.Add(first + i, (osc.Next(hz) * Decay(t, 0.35f) + click) * gain);
  }
}

void Snare(Buffer& out, float startSeconds, float gain, Noise& noise) {
  Oscillator body(Wave::Triangle);
  Biquad band;
  band.Set(Biquad::Type::BandPass, 2500.0f, kRate, 0.6f);
  int first = Buffer::Index(startSeconds), count = Buffer::Index(0.22f);
  for (int i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    float tone = body.Next(185.0f - 40.0f * t) * Decay(t, 0.09f) * 0.5f;
    float hiss = band.Process(noise.Next()) * Decay(t, 0.2f) * 1.6f;
    out.Add(first + i, (tone + hiss) * gain);
  }
}

void HiHat(Buffer& out, float startSeconds, float gain, float length, Noise& noise) {
  Biquad high;
  high.Set(Biquad::Type::HighPass, 7000.0f, kRate, 0.8f);
  int first = Buffer::Index(startSeconds), count = Buffer::Index(length);
  for (int i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    out.Add(first + i, high.Process(noise.Next()) * Decay(t, length) * gain);
  }
}

}  // namespace engine::synth
