#pragma once
// Float to integer conversions for pixel and segment counts. A float outside the integer's
// range (or not a number) makes the plain cast undefined, so the value is clamped while it is
// still a float; not-a-number gives `ifNan`.
#include <cmath>
#include <cstdint>

namespace engine {

// Pixel coordinates and counts stay far inside this, which leaves room for small sums after.
inline constexpr double kMaxPixelInt = 1 << 30;

inline int SaturatingInt(double v, int ifNan = 0) {
  if (std::isnan(v)) return ifNan;
  if (v > kMaxPixelInt) return static_cast<int>(kMaxPixelInt);
  if (v < -kMaxPixelInt) return -static_cast<int>(kMaxPixelInt);
  return static_cast<int>(v);
}

inline int FloorToInt(double v, int ifNan = 0) { return SaturatingInt(std::floor(v), ifNan); }
inline int CeilToInt(double v, int ifNan = 0) { return SaturatingInt(std::ceil(v), ifNan); }
inline int RoundToInt(double v, int ifNan = 0) { return SaturatingInt(std::round(v), ifNan); }

}  // namespace engine
