#pragma once
// The engine's one random generator (PCG32). Its sequence depends only on the seed, so a run
// with a fixed seed is repeatable on every machine.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine::Random {

void InitState(uint64_t seed);
uint64_t Seed();
uint32_t NextUInt();
// [0, 1] inclusive, like the engine the game was designed for.
float value();
// Integers: [min, max) (max exclusive; returns min when max <= min).
int Range(int min, int max);
// Floats: [min, max] inclusive.
float Range(float min, float max);
Vec2 insideUnitCircle();
Vec2 onUnitCircle();

// Shuffles in place: each position from the first to the second-to-last swaps with one drawn
// uniformly from itself to the end.
template <class T>
void Shuffle(std::vector<T>& items) {
  const int n = static_cast<int>(items.size());
  for (int i = 0; i + 1 < n; ++i) std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(Range(i, n))]);
}

}  // namespace engine::Random
