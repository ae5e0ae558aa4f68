/*
 * Advances a shared 64-bit state by one step per raw draw and builds the float, range and circle
 * results on those draws, so an extra call anywhere shifts what later callers get. InitState
 * restarts the sequence.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine::Random {
namespace {
uint64_t g_state = 0x853c49e6748fea9bULL;
uint64_t g_seed = 0;
constexpr uint64_t kIncrement = 0xda3e39cb94b95bdbULL;
}  // namespace

void InitState(uint64_t seed) {
  g_seed = seed;
  g_state = 0;
  NextUInt();
  g_state += seed;
  NextUInt();
}

uint64_t Seed() { return g_seed; }

uint32_t NextUInt() {
  uint64_t old = g_state;
  g_state = old * 6364136223846793005ULL + kIncrement;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns a left shift of 32 into 0 when rot is 0; shifting by the full width would be
  // undefined.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float value() { return static_cast<float>(NextUInt() / 4294967295.0); }

int Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since max - min can overflow an int. For a span of 10, limit is 4294967290, so
  // the six draws from there up are repeated.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = (0x100000000ULL / span) * span;
  uint64_t r;
  do {
    r = NextUInt();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Range(float min, float max) { return min + (max - min) * value(); }

Vec2 insideUnitCircle() {
  for (;;) {
    Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrLength() <= 1.0f) return p;
  }
}

Vec2 onUnitCircle() {
  float a = Range(0.0f, 2.0f * kPi);
  return {std::cos(a), std::sin(a)};
}

}  // namespace engine::Random
