// Sounds of the level's switches and props: a button's clunk, a chain link's clank, a timer's
// tick. Fixed noise seeds, like every other effect.
#include <cmath>

#include "audio/sound_recipes.h"
#include "engine/audio/synth.h"

namespace sound_recipes {

using namespace engine::synth;

namespace {
float TimeAt(int i) { return static_cast<float>(i) / kRate; }
}  // namespace

// A plastic cap pushed down onto a metal stop: a soft knock, then a short bright click.
engine::ClipRef SwitchClunk() {
  Buffer b(0.16f);
  Oscillator knock(Wave::Sine);
  Oscillator click(Wave::Triangle);
  Noise noise(61);
  OnePoleLowPass soft(1800.0f);
  const int late = Buffer::Index(0.03f);
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    b.at(i) = knock.Next(140.0f + 120.0f * std::exp(-t * 60.0f)) * Decay(t, 0.06f) * 0.9f +
              soft.Process(noise.Next()) * Decay(t, 0.01f) * 0.8f;
    if (i >= late) b.at(i) += click.Next(2100.0f) * Decay(TimeAt(i - late), 0.012f) * 0.35f;
  }
  b.FadeEdges(0.0005f, 0.01f);
  b.Normalize(0.75f);
  return std::move(b).ToClip("SwitchClunk");
}

// Steel on steel: a few inharmonic partials that ring briefly over a sharp strike.
engine::ClipRef MetalClank() {
  Buffer b(0.35f);
  const float partials[] = {523.0f, 1387.0f, 2456.0f, 3911.0f};
  const float decays[] = {0.2f, 0.12f, 0.07f, 0.04f};
  Oscillator tones[4] = {Oscillator(Wave::Sine), Oscillator(Wave::Sine), Oscillator(Wave::Sine),
                         Oscillator(Wave::Sine)};
  Noise noise(71);
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    float v = noise.Next() * Decay(t, 0.004f) * 0.6f;
    for (int k = 0; k < 4; ++k) v += tones[k].Next(partials[k]) * Decay(t, decays[k]) * (0.5f / (1.0f + k));
    b.at(i) = v;
  }
  b.FadeEdges(0.0005f, 0.03f);
  b.Normalize(0.7f);
  return std::move(b).ToClip("MetalClank");
}

// The dial of a timed button: one dry tick.
engine::ClipRef DialTick() {
  Buffer b(0.03f);
  Noise noise(81);
  Oscillator tone(Wave::Sine);
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    b.at(i) = tone.Next(3200.0f) * Decay(t, 0.004f) * 0.6f + noise.Next() * Decay(t, 0.002f) * 0.4f;
  }
  b.FadeEdges(0.0002f, 0.004f);
  b.Normalize(0.5f);
  return std::move(b).ToClip("DialTick");
}

}  // namespace sound_recipes
