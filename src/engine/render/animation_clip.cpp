/*
 * Reads animation clips from JSON and samples their curves at a given time. FromJson rejects only
 * a root that isn't an object; a damaged curve, key or event is left out and the rest is kept.
 * Reading sorts the keys by time, which the binary search in KeyBefore depends on, and both
 * sampling methods go through that search.
 */
#include "engine/render/animation_clip.h"

#include <algorithm>
#include <map>

#include "engine/assets/parsed_resource.h"
#include "engine/assets/resources.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"

namespace engine {

// Finds the first key later than t and steps back one. With keys at 0, 1 and 2, t = 1 finds index
// 2 and returns 1; among keys with equal times the last one wins. A time before the first key
// gives 0, and so does an empty curve, so callers test for that first.
size_t AnimationCurve::KeyBefore(float t) const {
  auto it =
      std::upper_bound(keys.begin(), keys.end(), t, [](float time, const AnimationKey& k) { return time < k.time; });
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

Vec2 AnimationCurve::SampleValue(float t) const {
  if (keys.empty()) return {};
  size_t i = KeyBefore(t);
  const AnimationKey& a = keys[i];
  // Outside the keys the curve holds its end values: the first key's before the start, the last
  // key's after the end.
  if (interpolation == AnimationInterpolation::Step || i + 1 >= keys.size() || t <= a.time) return a.value;
  const AnimationKey& b = keys[i + 1];
  float span = b.time - a.time;
  // Keys at 1 and 3 sampled at 1.5 give 0.5 / 2 = 0.25. Keys with almost the same time jump to the
  // later value, which avoids dividing by a span near zero.
  float u = span > 1e-6f ? Clamp01((t - a.time) / span) : 1.0f;
  return Vec2::Lerp(a.value, b.value, u);
}

const std::string& AnimationCurve::SamplePiece(float t) const {
  // A static empty string, so that a curve without keys still has something to return by
  // reference. Otherwise the reference points into keys and lasts only while they are unchanged.
  static const std::string kNone;
  return keys.empty() ? kNone : keys[KeyBefore(t)].piece;
}

namespace {

// Names must match exactly; out is left untouched when there is no match.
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

// Far above any authored clip; past these a clip is treated as damaged.
constexpr double kMaxClipSeconds = 3600.0;
constexpr std::size_t kMaxCurves = 1000;
constexpr std::size_t kMaxKeys = 10000;
constexpr std::size_t kMaxEvents = 1000;

// Fits each kind of value into the same key type: an angle goes into x with y at 0, an on/off
// state becomes 1 or 0 in x, and a piece name uses its own field.
bool ReadKeyValue(const nlohmann::json& v, AnimationProperty property, AnimationKey& key, std::string& why) {
  double angle = 0;
  bool on = false;
  switch (property) {
    case AnimationProperty::Rotation:
      if (!JsonValue::Number(v, angle, -kMaxMagnitude, kMaxMagnitude, why)) return false;
      key.value = {static_cast<float>(angle), 0.0f};
      return true;
    case AnimationProperty::Position:
    case AnimationProperty::Scale:
      return JsonValue::Vector(v, key.value, kMaxMagnitude, why);
    case AnimationProperty::Piece:
      return JsonValue::String(v, key.piece, kMaxStringLength, why);
    case AnimationProperty::Active:
      if (!JsonValue::Bool(v, on, why)) return false;
      key.value = {on ? 1.0f : 0.0f, 0.0f};
      return true;
  }
  return false;
}

// One [time, value] key; false (reported) when it is left out.
bool ReadKey(JsonReader& reader, const nlohmann::json& kj, const std::string& field, AnimationProperty property,
             AnimationKey& key) {
  double time = 0;
  std::string why;
  if (!kj.is_array() || kj.size() != 2) {
    why = "a key must be [time, value]";
  } else if (JsonValue::Number(kj[0], time, 0.0, kMaxClipSeconds, why)) {
    key.time = static_cast<float>(time);
    if (ReadKeyValue(kj[1], property, key, why)) return true;
  }
  // Each way to fail ends here with its reason in why, so a bad key is reported in one place.
  reader.Error(field, why);
  return false;
}

// One curve; false (reported) when it is left out.
bool ReadCurve(JsonReader& reader, const nlohmann::json& cj, AnimationCurve& curve) {
  std::string property, interpolation = "linear";
  if (!reader.IsObject(cj) || !reader.Read(cj, "property", property, true)) return false;
  reader.Read(cj, "bone", curve.path);
  if (!ParseProperty(property, curve.property)) {
    reader.Error("property", "unknown property '" + property + "'");
    return false;
  }
  reader.Read(cj, "interpolation", interpolation);
  // Piece names and on/off states have no values in between, so these curves always step, even
  // when the file says "linear".
  if (interpolation == "step" || curve.property == AnimationProperty::Piece ||
      curve.property == AnimationProperty::Active) {
    curve.interpolation = AnimationInterpolation::Step;
  } else if (interpolation != "linear") {
    reader.Error("interpolation", "unknown interpolation '" + interpolation + "'; linear is used");
  }
  const nlohmann::json* keys = reader.Array(cj, "keys", true, kMaxKeys);
  for (size_t k = 0; keys && k < keys->size(); ++k) {
    AnimationKey key;
    if (ReadKey(reader, (*keys)[k], fmt::format("keys[{}]", k), curve.property, key))
      curve.keys.push_back(std::move(key));
  }
  // Also reached when every key was left out as damaged. The message is given only if the array
  // itself was there.
  if (curve.keys.empty()) {
    if (keys) reader.Error("keys", "a curve needs at least one key");
    return false;
  }
  // A stable sort keeps the file's order for equal times, so two keys at 1 s make a jump: from 1 s
  // on, the one written second applies.
  std::stable_sort(curve.keys.begin(), curve.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  return true;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const std::string& name, const nlohmann::json& j,
                                                             std::string& error) {
  JsonReader reader("Animations/Clips/" + name, LogLevel::Error);
  if (!j.is_object()) {
    error = reader.file() + ": a clip must be a JSON object";
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  // A clip lasts at least a millisecond: its time is divided by its length.
  reader.Read(j, "length", clip->length, 0.001, kMaxClipSeconds);
  reader.Read(j, "loop", clip->loop);
  const nlohmann::json* curves = reader.Array(j, "curves", false, kMaxCurves);
  for (size_t c = 0; curves && c < curves->size(); ++c) {
    JsonReader::Scope scope(reader, fmt::format("curves[{}]", c));
    AnimationCurve curve;
    if (ReadCurve(reader, (*curves)[c], curve)) clip->curves.push_back(std::move(curve));
  }
  const nlohmann::json* events = reader.Array(j, "events", false, kMaxEvents);
  for (size_t e = 0; events && e < events->size(); ++e) {
    JsonReader::Scope scope(reader, fmt::format("events[{}]", e));
    const nlohmann::json& ej = (*events)[e];
    AnimationEventKey event;
    // An event past the end is moved to the end: 2.5 s in a clip of 2 s becomes 2 s. The length
    // must therefore be read before the events.
    if (reader.IsObject(ej) && reader.Read(ej, "time", event.time, 0.0, kMaxClipSeconds, true) &&
        reader.Read(ej, "name", event.name, true))
      clip->events.push_back({std::min(event.time, clip->length), std::move(event.name)});
  }
  // Events at the same time stay in the order of the file.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& name) {
  return LoadParsed<AnimationClip>("Animations/Clips/", name, "Animation clip");
}

}  // namespace engine
