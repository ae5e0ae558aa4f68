#pragma once
// Building blocks of the sound synthesiser: oscillators, noise, envelopes, filters, FM, and a
// mono buffer to draw notes into. Every sound of the game is made from these at start-up, so the
// same code always gives the same samples (noise has its own seeded generator).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/biquad.h"

namespace engine::synth {

constexpr float kRate = static_cast<float>(AudioClip::kDefaultSampleRate);
constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 2.0f * kPi;

enum class Wave { Sine, Square, Triangle, Saw, Pulse25 };

// One period of a waveform at phase in [0, 1).
float Oscillate(Wave wave, float phase);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midiNote);

// A phase accumulator: frequency can change every sample (sweeps, vibrato) without clicks.
class Oscillator {
 public:
  explicit Oscillator(Wave wave = Wave::Sine, float phase = 0.0f) : wave_(wave), phase_(phase) {}
  float Next(float hz) {
    float v = Oscillate(wave_, phase_);
    phase_ += hz / kRate;
    phase_ -= static_cast<float>(static_cast<int>(phase_));
    return v;
  }

 private:
  Wave wave_;
  float phase_;
};

// Two-operator FM: a sine carrier whose phase a sine modulator pushes by `index` radians.
class FmOperator {
 public:
  float Next(float carrierHz, float ratio, float index);

 private:
  float carrier_ = 0.0f, modulator_ = 0.0f;
};

// White noise in [-1, 1] from its own seed (xorshift32).
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

// Attack-decay-sustain-release level at time t of a note held for `held` seconds.
struct Adsr {
  float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.1f;
  float Level(float t, float held) const;
  float Length(float held) const { return held + release; }
};

// Exponential decay from 1 with the given time to fall to about -60 dB.
float Decay(float t, float seconds);

// One-pole smoothing filters (cheap; for noise colour and hum).
class OnePoleLowPass {
 public:
  explicit OnePoleLowPass(float cutoffHz = 1000.0f) { Set(cutoffHz); }
  void Set(float cutoffHz);
  float Process(float x) {
    y_ += a_ * (x - y_);
    return y_;
  }

 private:
  float a_ = 1.0f, y_ = 0.0f;
};

// A mono sample buffer that sounds are drawn into, then turned into a clip.
class Buffer {
 public:
  explicit Buffer(float seconds);
  int size() const { return static_cast<int>(samples_.size()); }
  float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
  float& at(int i) { return samples_[static_cast<size_t>(i)]; }
  float at(int i) const { return samples_[static_cast<size_t>(i)]; }
  // Adds into the buffer, ignoring what falls outside.
  void Add(int index, float value) {
    if (index >= 0 && index < size()) samples_[static_cast<size_t>(index)] += value;
  }
  static int Index(float seconds) { return static_cast<int>(seconds * kRate + 0.5f); }

  // Adds another buffer into this one from `startSeconds` on (drawing a sound once and placing
  // copies is much cheaper than drawing every hit).
  void Mix(const Buffer& other, float startSeconds, float gain = 1.0f);
  void Gain(float gain);
  // Scales so the loudest sample is `peak`; a silent buffer stays silent.
  void Normalize(float peak = 0.9f);
  float Peak() const;
  // Short linear fades at both ends so a clip starts and stops without a click.
  void FadeEdges(float inSeconds, float outSeconds);
  // Gentle saturation for warmth and to tame peaks (a tanh-shaped curve).
  void Saturate(float drive);
  // For seamless loops: notes near the end ring on past the loop point, so a loop is drawn
  // `seconds` longer than it lasts and that spill is cut off and added onto the start.
  void FoldTailIntoStart(float seconds);

  ClipRef ToClip(std::string name) &&;
  std::vector<float>& samples() { return samples_; }

 private:
  std::vector<float> samples_;
};

// A synthesised note: waveform through an envelope and an optional low-pass that closes from
// `cutoffStart` to `cutoffEnd` over the note, with vibrato and a pitch glide.
struct Instrument {
  Wave wave = Wave::Square;
  Adsr envelope;
  float gain = 0.3f;
  float cutoffStart = 0.0f;  // 0: no filter
  float cutoffEnd = 0.0f;
  float resonance = 0.9f;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // in semitones
  float glideFrom = 0.0f;     // semitones above (or below) the note at its start
  float glideTime = 0.0f;
  float detune = 0.0f;  // a second oscillator this many semitones off, for width
};

// Draws one note of `instrument` into the buffer.
void PlayNote(Buffer& out, const Instrument& instrument, float startSeconds, float heldSeconds, float midiNote,
              float velocity = 1.0f);

// Drum voices used by the music and some effects.
void Kick(Buffer& out, float startSeconds, float gain);
void Snare(Buffer& out, float startSeconds, float gain, Noise& noise);
void HiHat(Buffer& out, float startSeconds, float gain, float length, Noise& noise);

}  // namespace engine::synth
