// The music loops. Each is written as bars of eighth notes (a number is a MIDI note, kHold
// holds the previous note on, kRest is silence) over a chord progression, then drawn with the
// synthesiser: drums, bass, chord pad and lead.
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "audio/sound_recipes.h"
#include "engine/audio/synth.h"

namespace sound_recipes {

using namespace engine::synth;

namespace {

constexpr int kHold = 0;
constexpr int kRest = -1;
using Bar = std::array<int, 8>;

struct Song {
  const char* name;
  float bpm;
  float swing;                         // delay of the off-beat eighths, as a share of an eighth
  std::vector<Bar> melody;             // one bar each
  std::vector<int> bassRoots;          // one root per bar
  std::vector<std::vector<int>> pads;  // one chord per bar
  Bar bassPattern;                     // offsets from the root in semitones, kRest for none
  std::array<int, 16> kicks;           // sixteenths of a bar: 1 = kick
  std::array<int, 16> snares;
  Instrument lead, bass, pad;
  float hatGain;
};

// Notes drawn once and placed as copies: a piece repeats the same few notes many times.
class NoteCache {
 public:
  void Play(Buffer& out, const Instrument& instrument, float start, float held, float note, float velocity) {
    const int heldSamples = Buffer::Index(held);
    const Key key{&instrument, static_cast<int>(note), heldSamples, static_cast<int>(velocity * 100.0f)};
    auto it = cache_.find(key);
    if (it == cache_.end()) {
      Buffer drawn(instrument.envelope.Length(held) + 0.01f);
      PlayNote(drawn, instrument, 0.0f, held, note, velocity);
      it = cache_.emplace(key, std::move(drawn)).first;
    }
    out.Mix(it->second, start);
  }

 private:
  using Key = std::tuple<const Instrument*, int, int, int>;
  std::map<Key, Buffer> cache_;
};

// Draws the melody: each note lasts until the next note or rest.
void DrawMelody(Buffer& b, const Song& s, float eighth, NoteCache& notes) {
  const int total = static_cast<int>(s.melody.size()) * 8;
  auto slotTime = [&](int slot) {
    float t = static_cast<float>(slot) * eighth;
    return slot % 2 == 1 ? t + s.swing * eighth : t;
  };
  for (int slot = 0; slot < total; ++slot) {
    int note = s.melody[static_cast<size_t>(slot / 8)][static_cast<size_t>(slot % 8)];
    if (note <= 0) continue;
    int end = slot + 1;
    while (end < total && s.melody[static_cast<size_t>(end / 8)][static_cast<size_t>(end % 8)] == kHold) ++end;
    float start = slotTime(slot);
    float held = slotTime(end) - start - 0.02f;
    notes.Play(b, s.lead, start, held, static_cast<float>(note), slot % 8 == 0 ? 1.0f : 0.85f);
  }
}

engine::ClipRef Render(const Song& s) {
  const float beat = 60.0f / s.bpm, eighth = beat / 2.0f, sixteenth = beat / 4.0f, bar = beat * 4.0f;
  const int bars = static_cast<int>(s.melody.size());
  const float length = bar * static_cast<float>(bars);
  const float tail = 1.0f;  // what rings past the loop point is folded back onto the start
  Buffer b(length + tail);
  NoteCache notes;

  // One hit of each drum, like a drum machine's samples.
  Noise noise(1234);
  Buffer kick(0.36f), snare(0.23f), hat(0.05f), openHat(0.13f);
  Kick(kick, 0.0f, 0.9f);
  Snare(snare, 0.0f, 0.45f, noise);
  HiHat(hat, 0.0f, 1.0f, 0.04f, noise);
  HiHat(openHat, 0.0f, 1.0f, 0.12f, noise);

  for (int k = 0; k < bars; ++k) {
    float barStart = bar * static_cast<float>(k);
    for (int i = 0; i < 16; ++i) {
      float t = barStart + sixteenth * static_cast<float>(i);
      if (i % 4 == 2) t += s.swing * eighth;
      if (s.kicks[static_cast<size_t>(i)]) b.Mix(kick, t);
      if (s.snares[static_cast<size_t>(i)]) b.Mix(snare, t);
      if (i % 2 == 0) b.Mix(i == 14 && k % 2 == 1 ? openHat : hat, t, s.hatGain * (i % 4 == 0 ? 1.0f : 0.6f));
    }
    int root = s.bassRoots[static_cast<size_t>(k)];
    for (int i = 0; i < 8; ++i) {
      int offset = s.bassPattern[static_cast<size_t>(i)];
      if (offset == kRest) continue;
      float t = barStart + eighth * static_cast<float>(i) + (i % 2 == 1 ? s.swing * eighth : 0.0f);
      notes.Play(b, s.bass, t, eighth * 0.8f, static_cast<float>(root + offset), 1.0f);
    }
    // Chord pad, held for the bar.
    for (int note : s.pads[static_cast<size_t>(k)])
      notes.Play(b, s.pad, barStart, bar - 0.05f, static_cast<float>(note), 0.5f);
  }
  DrawMelody(b, s, eighth, notes);

  b.FoldTailIntoStart(tail);
  b.Saturate(1.2f);
  b.Normalize(0.8f);
  return std::move(b).ToClip(s.name);
}

}  // namespace

engine::ClipRef MusicLoopArcade() {
  Song s;
  s.name = "MusicLoopArcade";
  s.bpm = 120.0f;
  s.swing = 0.0f;
  s.melody = {
      {76, kHold, 74, 72, 69, kHold, 72, 74},       {72, kHold, 69, 67, 69, kHold, kRest, kRest},
      {67, 72, 76, kHold, 79, kHold, 76, 74},       {74, kHold, 71, kHold, 67, kHold, kRest, kRest},
      {81, kHold, 79, 76, 74, 76, kHold, 72},       {72, kHold, 74, 76, 77, kHold, 76, 74},
      {76, kHold, 72, kHold, 79, kHold, 76, kHold}, {74, kHold, 71, 74, 69, kHold, kHold, kHold},
  };
  s.bassRoots = {45, 41, 48, 43, 45, 41, 48, 43};  // Am F C G
  s.pads = {{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62},
            {57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62}};
  s.bassPattern = {0, 0, 12, 0, 0, 12, 7, 12};
  s.kicks = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0};
  s.snares = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1};
  s.lead.wave = Wave::Pulse25;
  s.lead.envelope = {0.005f, 0.08f, 0.6f, 0.06f};
  s.lead.gain = 0.22f;
  s.lead.cutoffStart = 7000.0f;  // takes the fizz off the pulse's top harmonics
  s.lead.cutoffEnd = 3500.0f;
  s.lead.vibratoHz = 6.0f;
  s.lead.vibratoDepth = 0.08f;
  s.bass.wave = Wave::Square;
  s.bass.envelope = {0.003f, 0.1f, 0.5f, 0.04f};
  s.bass.gain = 0.3f;
  s.bass.cutoffStart = 1800.0f;
  s.bass.cutoffEnd = 400.0f;
  s.pad.wave = Wave::Triangle;
  s.pad.envelope = {0.05f, 0.3f, 0.6f, 0.2f};
  s.pad.gain = 0.12f;
  s.pad.detune = 0.08f;
  s.hatGain = 0.18f;
  return Render(s);
}

engine::ClipRef MusicLoopLofi() {
  Song s;
  s.name = "MusicLoopLofi";
  s.bpm = 92.0f;
  s.swing = 0.18f;
  s.melody = {
      {77, kHold, kHold, 74, 76, kHold, 77, kHold}, {79, kHold, 77, kHold, 74, kHold, kHold, kRest},
      {76, kHold, 79, kHold, 84, kHold, 81, kHold}, {81, kHold, 79, 77, 76, kHold, kHold, kRest},
      {74, 77, 81, kHold, 79, kHold, 77, kHold},    {79, kHold, 81, kHold, 83, kHold, 79, kHold},
      {84, kHold, 83, 81, 79, kHold, 76, kHold},    {77, kHold, 76, kHold, 74, kHold, kHold, kHold},
  };
  s.bassRoots = {38, 43, 36, 45, 38, 43, 36, 45};  // Dm7 G7 Cmaj7 Am7
  s.pads = {{62, 65, 69, 72}, {59, 62, 65, 67}, {60, 64, 67, 71}, {57, 60, 64, 67},
            {62, 65, 69, 72}, {59, 62, 65, 67}, {60, 64, 67, 71}, {57, 60, 64, 67}};
  s.bassPattern = {0, kRest, kRest, 7, 0, kRest, 10, 12};
  s.kicks = {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0};
  s.snares = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  s.lead.wave = Wave::Triangle;
  s.lead.envelope = {0.01f, 0.2f, 0.5f, 0.15f};
  s.lead.gain = 0.3f;
  s.lead.vibratoHz = 4.5f;
  s.lead.vibratoDepth = 0.12f;
  s.lead.glideFrom = -0.5f;
  s.lead.glideTime = 0.04f;
  s.bass.wave = Wave::Sine;
  s.bass.envelope = {0.005f, 0.2f, 0.7f, 0.08f};
  s.bass.gain = 0.55f;
  s.pad.wave = Wave::Saw;
  s.pad.envelope = {0.15f, 0.4f, 0.7f, 0.3f};
  s.pad.gain = 0.08f;
  s.pad.cutoffStart = 1400.0f;
  s.pad.cutoffEnd = 700.0f;
  s.pad.detune = 0.1f;
  s.hatGain = 0.12f;
  return Render(s);
}

}  // namespace sound_recipes
