// The game's sound effects, drawn from the synthesiser's building blocks. Each has a fixed noise
// seed so it sounds the same on every run.
#include <algorithm>
#include <cmath>

#include "audio/sound_recipes.h"
#include "engine/audio/synth.h"

namespace sound_recipes {

using namespace engine::synth;

namespace {

float TimeAt(int i) { return static_cast<float>(i) / kRate; }

// Noise through a band-pass whose centre moves along `centre(t)`: wind, blades, sparks.
void SweptNoise(Buffer& b, float start, float length, uint32_t seed, float q, float gain, float (*centre)(float),
                float (*envelope)(float)) {
  Noise noise(seed);
  engine::Biquad band;
  int first = Buffer::Index(start), count = Buffer::Index(length);
  for (int i = 0; i < count; ++i) {
    // Both callbacks receive progress through the sound, from 0 to just under 1, rather than
    // seconds, so a sweep keeps its shape when the length changes.
    float u = TimeAt(i) / length;
    // The filter is retuned once per 32 samples to save work. Sample 0 qualifies, so it is always
    // set before its first Process.
    if ((i & 31) == 0) band.Set(engine::Biquad::Type::BandPass, centre(u), kRate, q);
    b.Add(first + i, band.Process(noise.Next()) * envelope(u) * gain);
  }
}

// A sine-squared hump: 0 at both ends, 0.5 at u = 0.25 and 1 at u = 0.5. The clamp keeps inputs
// outside 0 to 1 at practically zero instead of starting another hump.
float Bell(float u) { return std::sin(kPi * std::clamp(u, 0.0f, 1.0f)) * std::sin(kPi * std::clamp(u, 0.0f, 1.0f)); }

}  // namespace

engine::ClipRef ButtonClick() {
  Buffer b(0.06f);
  Oscillator tone(Wave::Sine);
  Noise noise(11);
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    // The pitch drops from 2150 Hz towards 1250 Hz; after 1/120 s the extra 900 has shrunk to
    // about 331, giving 1581 Hz.
    float hz = 1250.0f + 900.0f * std::exp(-t * 120.0f);
    b.at(i) = tone.Next(hz) * Decay(t, 0.045f) * 0.8f + noise.Next() * Decay(t, 0.004f) * 0.3f;
  }
  b.FadeEdges(0.0005f, 0.005f);
  b.Normalize(0.7f);
  // The buffer is moved from here, so b must not be used after this call.
  return std::move(b).ToClip("ButtonClick");
}

engine::ClipRef Whoosh() {
  Buffer b(0.4f);
  // The centre climbs from about 550 Hz to 2900 Hz at 0.2 s and falls back. The 0.7 power brings
  // the loudest point forward to u = 0.37, about 0.15 s, so the volume peaks before the pitch.
  // SweptNoise takes plain function pointers, so these lambdas cannot capture anything.
  SweptNoise(
      b, 0.0f, 0.4f, 21, 1.2f, 1.0f, [](float u) { return 300.0f + 2600.0f * Bell(u * 0.8f + 0.1f); },
      [](float u) { return Bell(std::pow(u, 0.7f)); });
  b.FadeEdges(0.005f, 0.02f);
  b.Normalize(0.75f);
  return std::move(b).ToClip("Whoosh");
}

engine::ClipRef KatanaSlash() {
  Buffer b(0.45f);
  // A quick cut through the air...
  SweptNoise(
      b, 0.0f, 0.14f, 31, 2.0f, 1.0f, [](float u) { return 1500.0f + 5000.0f * u; },
      [](float u) { return std::pow(std::sin(kPi * u), 2.0f); });
  // ...then the blade rings: inharmonic FM partials that die away.
  FmOperator ring, ring2;
  // The ring enters at 0.06 s, while the 0.14 s cut is still sounding, so it has to be added to
  // the buffer rather than assigned. Its own clock t restarts at zero for the decays.
  int first = Buffer::Index(0.06f);
  for (int i = 0; i + first < b.size(); ++i) {
    float t = TimeAt(i);
    // The first partial's modulation fades with time, so the ring starts bright and grows purer;
    // the second keeps a constant 0.8.
    float v = ring.Next(2350.0f, 2.76f, 2.2f * Decay(t, 0.15f)) * 0.35f + ring2.Next(3720.0f, 1.41f, 0.8f) * 0.15f;
    b.Add(first + i, v * Decay(t, 0.35f));
  }
  b.FadeEdges(0.002f, 0.03f);
  b.Normalize(0.8f);
  return std::move(b).ToClip("KatanaSlash");
}

engine::ClipRef BodyHit() {
  Buffer b(0.22f);
  Oscillator thump(Wave::Sine);
  Noise noise(41);
  OnePoleLowPass soft(700.0f);
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    // The thump falls from 145 Hz towards 55 Hz, reaching about 88 Hz after 1/35 s.
    float body = thump.Next(55.0f + 90.0f * std::exp(-t * 35.0f)) * Decay(t, 0.16f);
    // The 700 Hz low-pass removes much of the noise's energy, and the factor 2.5 makes up for it.
    float slap = soft.Process(noise.Next()) * Decay(t, 0.05f) * 2.5f;
    b.at(i) = body + slap;
  }
  // Saturation reshapes the peaks, so it comes before the fades and the final level.
  b.Saturate(1.8f);
  b.FadeEdges(0.001f, 0.02f);
  b.Normalize(0.85f);
  return std::move(b).ToClip("BodyHit");
}

// The centre rises in a straight line from 2200 Hz towards 6400 Hz. The square root puts the
// loudest point a quarter of the way in, at 0.055 s, for a sudden start and a longer tail.
engine::ClipRef KunaiThrow() {
  Buffer b(0.22f);
  // A thin, fast swish: the small blade cuts the air higher than a body does.
  SweptNoise(
      b, 0.0f, 0.22f, 61, 3.0f, 1.0f, [](float u) { return 2200.0f + 4200.0f * u; },
      [](float u) { return Bell(std::pow(u, 0.5f)); });
  b.FadeEdges(0.002f, 0.02f);
  b.Normalize(0.6f);
  return std::move(b).ToClip("KunaiThrow");
}

engine::ClipRef KunaiHit() {
  Buffer b(0.3f);
  // The point bites in (a click and a short woody knock), then the steel hums a moment.
  Oscillator knock(Wave::Sine);
  Noise noise(67);
  FmOperator ring;
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    float wood = knock.Next(210.0f + 160.0f * std::exp(-t * 60.0f)) * Decay(t, 0.05f);
    float click = noise.Next() * Decay(t, 0.003f) * 0.8f;
    // Modulation dies sooner than volume, so the overtones go first and the hum ends close to a
    // plain 3100 Hz tone.
    float steel = ring.Next(3100.0f, 1.73f, 1.4f * Decay(t, 0.08f)) * Decay(t, 0.12f) * 0.25f;
    b.at(i) = wood + click + steel;
  }
  b.FadeEdges(0.0005f, 0.03f);
  b.Normalize(0.8f);
  return std::move(b).ToClip("KunaiHit");
}

engine::ClipRef BoneCrunch() {
  Buffer b(0.36f);
  Noise noise(51);
  // A dull thud under a handful of sharp cracks at uneven times.
  Oscillator thud(Wave::Sine);
  for (int i = 0; i < Buffer::Index(0.15f); ++i) {
    float t = TimeAt(i);
    b.Add(i, thud.Next(90.0f - 40.0f * t) * Decay(t, 0.12f) * 0.6f);
  }
  const float cracks[] = {0.0f, 0.028f, 0.047f, 0.081f, 0.12f, 0.16f};
  const float centres[] = {2600.0f, 1800.0f, 3200.0f, 2100.0f, 1500.0f, 2800.0f};
  // Each crack gets a fresh filter, so no ringing carries over from the one before, but all share
  // one noise stream, so their grain differs.
  for (int k = 0; k < 6; ++k) {
    engine::Biquad band;
    band.Set(engine::Biquad::Type::BandPass, centres[k], kRate, 1.5f);
    int first = Buffer::Index(cracks[k]);
    // Later cracks are weaker: the gain steps from 1.6 for the first down to 0.8 for the sixth.
    float gain = 1.6f * (1.0f - 0.1f * static_cast<float>(k));
    // Bursts last 0.03 s and may overlap: the one at 0.028 s runs to 0.058 s, past the start of
    // the next at 0.047 s. Add sums them.
    for (int i = 0; i < Buffer::Index(0.03f); ++i)
      b.Add(first + i, band.Process(noise.Next()) * Decay(TimeAt(i), 0.025f) * gain);
  }
  b.Saturate(2.0f);
  b.FadeEdges(0.001f, 0.03f);
  b.Normalize(0.85f);
  return std::move(b).ToClip("BoneCrunch");
}

engine::ClipRef SawLoop() {
  // One second: every frequency is a whole number of hertz so each wave ends where it began.
  Buffer b(1.0f);
  // The second motor runs at 221 Hz, one above the octave of 110, so the two beat once per second,
  // which fits the loop exactly.
  Oscillator motor(Wave::Saw), motor2(Wave::Saw, 0.5f), whine(Wave::Sine);
  Noise noise(61);
  engine::Biquad grit;
  grit.Set(engine::Biquad::Type::BandPass, 3500.0f, kRate, 1.0f);
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    // The factor swings between 0.2 and 1.0, so the motor never cuts out completely between teeth.
    float teeth = 0.6f + 0.4f * std::sin(kTwoPi * 45.0f * t);  // teeth biting 45 times a second
    float v = (motor.Next(110.0f) * 0.35f + motor2.Next(221.0f) * 0.2f) * teeth;
    // The whine sways by 40 Hz either way. Three whole sways fit in the second and cancel out,
    // leaving 1760 full cycles; a fractional sway rate would break the loop.
    v += whine.Next(1760.0f + 40.0f * std::sin(kTwoPi * 3.0f * t)) * 0.12f;
    v += grit.Process(noise.Next()) * teeth * 0.5f;
    b.at(i) = v;
  }
  // There is no FadeEdges in this loop: silencing the ends would be heard as a gap on every
  // repeat.
  b.Saturate(1.5f);
  b.Normalize(0.7f);
  return std::move(b).ToClip("SawLoop");
}

engine::ClipRef LaserHumLoop() {
  // As in SawLoop, the rates must complete whole cycles in this one second, including the 6 Hz and
  // 2 Hz modulations.
  Buffer b(1.0f);
  Oscillator h1(Wave::Sine), h2(Wave::Sine), h3(Wave::Triangle);
  FmOperator shimmer;
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    float wobble = 1.0f + 0.15f * std::sin(kTwoPi * 6.0f * t);
    float v = h1.Next(60.0f) * 0.45f + h2.Next(120.0f) * 0.3f + h3.Next(180.0f) * 0.15f;
    // The shimmer is scaled by wobble here and again with the whole mix below, so it swings from
    // about 0.72 to 1.32 while the hum only moves from 0.85 to 1.15.
    v += shimmer.Next(880.0f, 0.5f, 1.5f + std::sin(kTwoPi * 2.0f * t)) * 0.12f * wobble;
    b.at(i) = v * wobble;
  }
  b.Normalize(0.6f);
  return std::move(b).ToClip("LaserHumLoop");
}

engine::ClipRef ElectricZap() {
  Buffer b(0.45f);
  // Pitch jumps draw from their own generator, so changing how the crackle uses noise leaves the
  // sequence of jumps alone.
  Noise noise(71), jumps(72);
  Oscillator arc(Wave::Square);
  engine::Biquad band;
  band.Set(engine::Biquad::Type::BandPass, 2200.0f, kRate, 0.7f);
  float hz = 400.0f;
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    // Noise from -1 to 1 is mapped to 0 to 1, giving 250 to 1150 Hz. This also runs at sample 0,
    // replacing the starting 400.
    if (i % 330 == 0) hz = 250.0f + 900.0f * (jumps.Next() * 0.5f + 0.5f);  // the arc jumps every 7.5 ms
    float crackle = noise.Next();
    // Cubing keeps the sign but thins out quiet samples: 0.5 becomes 0.25 after doubling while 1
    // becomes 2, so sparse spikes stand out.
    crackle = crackle * crackle * crackle * 2.0f;
    float v = arc.Next(hz) * 0.4f + crackle;
    b.at(i) = band.Process(v) * Decay(t, 0.42f) * (0.7f + 0.3f * std::sin(kTwoPi * 50.0f * t));
  }
  b.Saturate(2.5f);
  b.FadeEdges(0.001f, 0.03f);
  b.Normalize(0.8f);
  return std::move(b).ToClip("ElectricZap");
}

engine::ClipRef Explosion() {
  Buffer b(1.5f);
  Noise noise(81);
  engine::Biquad rumble;
  Oscillator sub(Wave::Sine);
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    // The cutoff closes from 4180 Hz towards 180 Hz, passing about 1650 Hz at 0.2 s, so the blast
    // opens bright and ends as a rumble.
    if ((i & 31) == 0) rumble.Set(engine::Biquad::Type::LowPass, 180.0f + 4000.0f * std::exp(-t * 5.0f), kRate, 0.8f);
    float roar = rumble.Process(noise.Next()) * Decay(t, 1.4f) * 1.5f;
    float boom = sub.Next(30.0f + 50.0f * std::exp(-t * 12.0f)) * Decay(t, 0.6f);
    // This is the second draw per sample from the same generator; adding, removing or reordering
    // draws changes the roar as well.
    float crack = noise.Next() * Decay(t, 0.03f) * 0.8f;
    b.at(i) = roar + boom + crack;
  }
  b.Saturate(2.2f);
  b.FadeEdges(0.001f, 0.1f);
  b.Normalize(0.9f);
  return std::move(b).ToClip("Explosion");
}

engine::ClipRef Spring() {
  Buffer b(0.5f);
  Oscillator boing(Wave::Triangle), twang(Wave::Sine);
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    float wobble = std::sin(kTwoPi * 13.0f * t) * Decay(t, 0.45f);
    // The base pitch climbs from 260 to 390 Hz over the half second, with a 13 Hz wobble of up to
    // 120 Hz that dies away.
    float hz = 260.0f + 260.0f * t + 120.0f * wobble;
    // The twang sits just off the octave, so the two layers drift in phase instead of locking
    // together.
    b.at(i) = (boing.Next(hz) * 0.7f + twang.Next(hz * 2.01f) * 0.3f) * Decay(t, 0.5f);
  }
  b.FadeEdges(0.002f, 0.03f);
  b.Normalize(0.75f);
  return std::move(b).ToClip("Spring");
}

engine::ClipRef Portal() {
  Buffer b(0.9f);
  FmOperator swirl, swirl2;
  for (int i = 0; i < b.size(); ++i) {
    float t = TimeAt(i);
    // This divisor has to match the buffer length, or the sweep and the bell would end early or be
    // cut off.
    float u = t / 0.9f;
    // The pitch rises by equal ratios: 180 Hz at the start, about 402 Hz halfway and 900 Hz at the
    // end, with a 3% vibrato on top.
    float hz = 180.0f * std::pow(5.0f, u) * (1.0f + 0.03f * std::sin(kTwoPi * 7.0f * t));
    float index = 3.0f * (1.0f - u) + 0.5f;
    float v = swirl.Next(hz, 1.5f, index) * 0.5f + swirl2.Next(hz * 1.007f, 2.0f, index * 0.5f) * 0.35f;
    // The 0.6 power moves the loudest point to u = 0.31, about 0.28 s in.
    b.at(i) = v * Bell(std::pow(u, 0.6f));
  }
  b.FadeEdges(0.01f, 0.03f);
  b.Normalize(0.7f);
  return std::move(b).ToClip("Portal");
}

engine::ClipRef Coins() {
  Buffer b(0.45f);
  Instrument blip;
  blip.wave = Wave::Pulse25;
  blip.envelope = {0.002f, 0.05f, 0.6f, 0.2f};
  blip.gain = 0.5f;
  PlayNote(b, blip, 0.0f, 0.06f, 83.0f);   // B5
  // The second note ends at 0.21 s, and the rest of the 0.45 s buffer leaves room for its tail.
  PlayNote(b, blip, 0.07f, 0.14f, 88.0f);  // E6
  b.FadeEdges(0.001f, 0.02f);
  b.Normalize(0.7f);
  return std::move(b).ToClip("Coins");
}

namespace {

// Up an arpeggio to a held chord; `root` is the MIDI note of the key.
engine::ClipRef Jingle(const char* name, float root, Wave leadWave) {
  Buffer b(1.8f);
  Instrument lead;
  lead.wave = leadWave;
  lead.envelope = {0.005f, 0.08f, 0.5f, 0.12f};
  lead.gain = 0.3f;
  lead.cutoffStart = 6000.0f;
  lead.cutoffEnd = 2500.0f;
  Instrument bell;
  bell.wave = Wave::Triangle;
  bell.envelope = {0.005f, 0.3f, 0.4f, 0.5f};
  bell.gain = 0.35f;
  // Semitones above the root: a major chord with its octave. A root of 72 gives 72, 76, 79 and 84.
  const float chord[] = {0.0f, 4.0f, 7.0f, 12.0f};
  // The run starts a note every 0.11 s; the last begins at 0.33 s and is held until 0.42 s, clear
  // of the chord at 0.5 s.
  for (int k = 0; k < 4; ++k) PlayNote(b, lead, 0.11f * static_cast<float>(k), 0.09f, root + chord[k]);
  for (float step : chord) PlayNote(b, bell, 0.5f, 0.7f, root + step, 0.8f);
  // The lead tops the chord with its major third an octave up, note 88 for a root of 72.
  PlayNote(b, lead, 0.5f, 0.7f, root + 16.0f, 0.8f);
  b.FadeEdges(0.001f, 0.1f);
  b.Normalize(0.8f);
  return std::move(b).ToClip(name);
}

}  // namespace

engine::ClipRef WinJingle() { return Jingle("WinJingle", 72.0f, Wave::Square); }            // C, with the arcade tune
engine::ClipRef WinJingleLofi() { return Jingle("WinJingleLofi", 74.0f, Wave::Triangle); }  // D, softer

engine::ClipRef LoseSting() {
  Buffer b(1.6f);
  Instrument sad;
  sad.wave = Wave::Saw;
  sad.envelope = {0.01f, 0.1f, 0.7f, 0.15f};
  sad.gain = 0.35f;
  sad.cutoffStart = 2500.0f;
  sad.cutoffEnd = 900.0f;
  const float notes[] = {67.0f, 66.0f, 65.0f};  // G F# F, then a wobbling E
  for (int k = 0; k < 3; ++k) PlayNote(b, sad, 0.22f * static_cast<float>(k), 0.18f, notes[k]);
  // A copy keeps the wave, envelope and filter, so the final note differs from the first three
  // only by its vibrato.
  Instrument last = sad;
  last.vibratoHz = 5.5f;
  last.vibratoDepth = 0.35f;
  // The start, 0.66 s, is the next 0.22 s step after the three notes, so a change of spacing above
  // must be carried here.
  PlayNote(b, last, 0.66f, 0.65f, 64.0f);
  // The same E an octave lower, at reduced strength, adds weight under the ending.
  PlayNote(b, last, 0.66f, 0.65f, 52.0f, 0.6f);
  b.FadeEdges(0.002f, 0.15f);
  b.Normalize(0.8f);
  return std::move(b).ToClip("LoseSting");
}

}  // namespace sound_recipes
