/*
 * Provides the float arithmetic for positions, colours, rectangles, angles and affine transforms
 * as small types passed by value, plus free helpers for scalars. Angles are in degrees at the
 * interface and become radians just before the trigonometric calls, and y points up, so positive
 * rotation is counter-clockwise. Nothing here keeps hidden state: SmoothDamp's spring lives in a
 * velocity variable the caller owns and must pass back each time.
 */
#pragma once
// Small value types shared by the whole engine: 2D vectors, colours, rectangles.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// Counters kept in saved records stop at the limits of int instead of wrapping around.
constexpr int SaturatingAdd(int a, int b) {
  // Two ints can't overflow a 64-bit sum, so the limits can be tested after adding: 2147483647 + 1
  // gives 2147483647.
  long long sum = static_cast<long long>(a) + b;
  if (sum > 2147483647LL) return 2147483647;
  if (sum < -2147483647LL - 1) return -2147483647 - 1;
  return static_cast<int>(sum);
}

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  Vec2 Normalized() const {
    float len = Length();
    // Vectors no longer than 1e-5 become zero instead of being divided by a tiny or zero length,
    // so the result isn't guaranteed to have length 1.
    return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // Positive when b lies counter-clockwise from a: Right against Up gives 1, Up against Right
  // gives -1. SignedAngle takes its sign from this.
  static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  // Signed angle in degrees from a to b, in (-180, 180].
  static float SignedAngle(Vec2 a, Vec2 b) { return std::atan2(Cross(a, b), Dot(a, b)) * kRad2Deg; }
  static float Angle(Vec2 a, Vec2 b) { return std::fabs(SignedAngle(a, b)); }
  // Rotates counter-clockwise by the given degrees.
  Vec2 Rotated(float degrees) const {
    float r = degrees * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    // Turning Right (1, 0) by 90 degrees gives c = 0 and s = 1 up to rounding, hence Up (0, 1).
    return {c * x - s * y, s * x + c * y};
  }
  static constexpr Vec2 Zero() { return {0, 0}; }
  static constexpr Vec2 One() { return {1, 1}; }
  static constexpr Vec2 Up() { return {0, 1}; }
  static constexpr Vec2 Down() { return {0, -1}; }
  static constexpr Vec2 Left() { return {-1, 0}; }
  static constexpr Vec2 Right() { return {1, 0}; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// Linear colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color FromRgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
  // All four edges count as inside, so two rectangles that share a border both contain the points
  // on it.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool operator==(const Rect&) const = default;
};

// Needs lo <= hi. A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t isn't clamped: from 0 to 10, a t of 1.5 gives 15.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself once it is within reach prevents overshoot: from 0 to 10 in steps
  // of 4 the values are 4, 8, 10. maxDelta must not be negative, or the value moves away.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// A critically damped spring from current towards target over dt (the usual game "smooth
// damp"), its speed capped at maxSpeed; velocity carries the spring's state between calls.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
  // The floor keeps the division below finite when smoothTime is zero.
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // A rational approximation of exp(-x), the decay over this step; it equals 1 at dt = 0, which
  // leaves the position where it was.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  // The speed cap works by limiting the distance the spring sees. With maxSpeed 2 and smoothTime
  // 0.5, going from 10 to 0 uses a change of 1 and a temporary goal of 9.
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = goal + (change + temp) * e;
  // The two tests agree when the value started below the target and ended above it, or started at
  // or above it and ended at or below it. It then lands on the target with zero velocity, and the
  // dt test avoids dividing zero by zero.
  if ((target - current > 0.0f) == (out > target)) {  // overshot
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0.0f;
  }
  return out;
}
// Wraps an angle in degrees to (-180, 180].
inline float WrapAngle(float degrees) {
  // fmod keeps the sign of its input and leaves a magnitude under 360, so one correction is
  // enough: 270 becomes -90, and -180 becomes 180.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}
inline bool Approximately(float a, float b) {
  float scale = std::fmax(std::fabs(a), std::fabs(b));
  // The tolerance grows with the larger magnitude, about 0.001 near 1000, but has a floor of about
  // 9.5e-7 so that values close to zero can still match.
  return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.1920929e-7f * 8.0f);
}

}  // namespace engine

namespace engine {

// A 2D affine transform: [a c tx; b d ty]. Maps local points to a parent's space.
struct Mat23 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then translates. With t = (5, 0), 90 degrees and s = (2, 1), the
  // point (1, 0) goes to (2, 0), (0, 2) and finally (5, 2).
  static Mat23 TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as directions and offsets need.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The right-hand transform acts first: (m * o).Apply(p) matches m.Apply(o.Apply(p)) up to
  // rounding, so a parent goes on the left of its child.
  constexpr Mat23 operator*(const Mat23& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  Mat23 Inverse() const {
    float det = Determinant();
    // A nearly singular matrix yields the identity, not an error: a uniform scale of 1e-7 has
    // determinant 1e-14. Callers that must tell the difference need to check Determinant
    // themselves.
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.0f / det;
    float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    // The new translation is the old one negated and passed through the inverted linear part, so
    // that applying both transforms returns to the starting point.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace engine
