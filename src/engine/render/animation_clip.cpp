#include "engine/render/animation_clip.h"
#include "engine/assets/parsed_resource.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/paint_json.h"

namespace engine {

size_t AnimationCurve::KeyBefore(float t) const {
  auto it =
      std::upper_bound(keys.begin(), keys.end(), t, [](float time, const AnimationKey& k) { return time < k.time; });
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

Vec2 AnimationCurve::SampleValue(float t) const {
  if (keys.empty()) return {};
  size_t i = KeyBefore(t);
  const AnimationKey& a = keys[i];
  if (interpolation == AnimationInterpolation::Step || i + 1 >= keys.size() || t <= a.time) return a.value;
  const AnimationKey& b = keys[i + 1];
  float span = b.time - a.time;
  float u = span > 1e-6f ? Clamp01((t - a.time) / span) : 1.0f;
  return Vec2::Lerp(a.value, b.value, u);
}

const std::string& AnimationCurve::SamplePiece(float t) const {
  static const std::string kNone;
  return keys.empty() ? kNone : keys[KeyBefore(t)].piece;
}

namespace {

bool ParseProperty(const std::string& s, AnimationProperty& out) {
  static const std::map<std::string, AnimationProperty> kNames = {{"rotation", AnimationProperty::Rotation},
                                                                  {"position", AnimationProperty::Position},
                                                                  {"scale", AnimationProperty::Scale},
                                                                  {"piece", AnimationProperty::Piece},
                                                                  {"active", AnimationProperty::Active}};
  auto it = kNames.find(s);
  if (it == kNames.end()) return false;
  out = it->second;
  return true;
}

bool ParseKeyValue(const nlohmann::json& v, AnimationProperty property, AnimationKey& key) {
  switch (property) {
    case AnimationProperty::Rotation:
      if (!v.is_number()) return false;
      key.value = {v.get<float>(), 0.0f};
      return true;
    case AnimationProperty::Position:
    case AnimationProperty::Scale:
      return ReadVec2Json(v, key.value);
    case AnimationProperty::Piece:
      if (!v.is_string()) return false;
      key.piece = v.get<std::string>();
      return true;
    case AnimationProperty::Active:
      if (!v.is_boolean()) return false;
      key.value = {v.get<bool>() ? 1.0f : 0.0f, 0.0f};
      return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const std::string& name, const nlohmann::json& j,
                                                             std::string& error) {
  if (!j.is_object()) {
    error = "a clip must be a JSON object";
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = j.value("length", 1.0f);
  clip->loop = j.value("loop", true);
  if (!(clip->length > 0.0f)) {
    error = "'length' must be above zero";
    return nullptr;
  }
  const nlohmann::json& curves = j.contains("curves") ? j["curves"] : nlohmann::json::array();
  for (size_t c = 0; c < curves.size(); ++c) {
    const nlohmann::json& cj = curves[c];
    std::string where = "curve " + std::to_string(c);
    AnimationCurve curve;
    curve.path = cj.value("bone", "");
    if (!ParseProperty(cj.value("property", ""), curve.property)) {
      error = where + ": unknown property '" + cj.value("property", "") + "'";
      return nullptr;
    }
    std::string interpolation = cj.value("interpolation", "linear");
    if (interpolation == "step" || curve.property == AnimationProperty::Piece ||
        curve.property == AnimationProperty::Active) {
      curve.interpolation = AnimationInterpolation::Step;
    } else if (interpolation != "linear") {
      error = where + ": unknown interpolation '" + interpolation + "'";
      return nullptr;
    }
    if (!cj.contains("keys") || !cj["keys"].is_array() || cj["keys"].empty()) {
      error = where + ": 'keys' must be a non-empty list";
      return nullptr;
    }
    for (const nlohmann::json& kj : cj["keys"]) {
      AnimationKey key;
      if (!kj.is_array() || kj.size() != 2 || !kj[0].is_number() || !ParseKeyValue(kj[1], curve.property, key)) {
        error = where + ": a key must be [time, value] with a value fitting '" + cj.value("property", "") + "'";
        return nullptr;
      }
      key.time = kj[0].get<float>();
      curve.keys.push_back(std::move(key));
    }
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    clip->curves.push_back(std::move(curve));
  }
  if (j.contains("events")) {
    for (const nlohmann::json& ej : j["events"]) {
      if (!ej.is_object() || !ej.contains("time") || !ej["time"].is_number() || !ej.contains("name") ||
          !ej["name"].is_string()) {
        error = "an event needs a numeric 'time' and a 'name'";
        return nullptr;
      }
      clip->events.push_back({Clamp(ej["time"].get<float>(), 0.0f, clip->length), ej["name"].get<std::string>()});
    }
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
  }
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& name) {
  return LoadParsed<AnimationClip>("Animations/Clips/", name, "Animation clip");
}

}  // namespace engine
