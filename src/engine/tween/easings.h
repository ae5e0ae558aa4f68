#pragma once
// The game's easing curves: 31 Penner-style functions in single precision, mapping a progress
// p in [0, 1] to an eased progress. Overshooting curves (elastic, back) leave [0, 1] on the way.
// The numbers of Functions are authored in level data, so they never change.
#include <cstdint>

namespace engine::Easings {

enum class Functions : int32_t {
  Linear = 0,
  QuadraticEaseIn = 1,
  QuadraticEaseOut = 2,
  QuadraticEaseInOut = 3,
  CubicEaseIn = 4,
  CubicEaseOut = 5,
  CubicEaseInOut = 6,
  QuarticEaseIn = 7,
  QuarticEaseOut = 8,
  QuarticEaseInOut = 9,
  QuinticEaseIn = 10,
  QuinticEaseOut = 11,
  QuinticEaseInOut = 12,
  SineEaseIn = 13,
  SineEaseOut = 14,
  SineEaseInOut = 15,
  CircularEaseIn = 16,
  CircularEaseOut = 17,
  CircularEaseInOut = 18,
  ExponentialEaseIn = 19,
  ExponentialEaseOut = 20,
  ExponentialEaseInOut = 21,
  ElasticEaseIn = 22,
  ElasticEaseOut = 23,
  ElasticEaseInOut = 24,
  BackEaseIn = 25,
  BackEaseOut = 26,
  BackEaseInOut = 27,
  BounceEaseIn = 28,
  BounceEaseOut = 29,
  BounceEaseInOut = 30,
};

constexpr int kFunctionCount = 31;

// An unknown function number reads as Linear.
float Interpolate(float p, Functions function);

}  // namespace engine::Easings
