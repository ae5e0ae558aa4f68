#pragma once
// A keyframed clip for a rig: curves that drive a bone's local rotation, position, scale,
// the piece it shows or its active flag, plus named events at clip times.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class AnimationProperty { Rotation, Position, Scale, Piece, Active };
enum class AnimationInterpolation { Linear, Step };

struct AnimationKey {
  float time = 0.0f;
  Vec2 value{};       // rotation in x; position and scale in x, y; active: x != 0
  std::string piece;  // piece swaps
};

struct AnimationCurve {
  std::string path;  // bone below the animated object, "Hips/Torso"; empty: the object itself
  AnimationProperty property = AnimationProperty::Rotation;
  AnimationInterpolation interpolation = AnimationInterpolation::Linear;
  std::vector<AnimationKey> keys;  // sorted by time, never empty

  // Numeric value at clip time t (held flat before the first and after the last key).
  Vec2 SampleValue(float t) const;
  const std::string& SamplePiece(float t) const;

 private:
  size_t KeyBefore(float t) const;  // last key with time <= t, or 0
};

struct AnimationEventKey {
  float time = 0.0f;
  std::string name;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds, > 0
  bool loop = true;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEventKey> events;  // sorted by time

  // {"length": s, "loop": b, "curves": [{"bone", "property", "interpolation", "keys": [[t, v]...]}],
  //  "events": [{"time", "name"}]}. Returns null and fills `error` on bad data.
  static std::shared_ptr<const AnimationClip> FromJson(const std::string& name, const nlohmann::json& j,
                                                       std::string& error);
  // resources/Animations/Clips/<name>.json, parsed once and shared. Null (with an error logged) if
  // the file is missing or malformed.
  static std::shared_ptr<const AnimationClip> Load(const std::string& name);
};

}  // namespace engine
