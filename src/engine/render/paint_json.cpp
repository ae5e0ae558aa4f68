/*
 * Converts JSON values into floats, colours, points and paints. The readers build on each other,
 * with ReadFloatJson at the bottom checking every number, and write `out` only on success, so a
 * caller's default survives bad input. ReadPaintJson alone explains a failure in words.
 */
#include "engine/render/paint_json.h"

#include <nlohmann/json.hpp>

#include "engine/core/color_text.h"
#include "engine/core/json_read.h"

namespace engine {

bool ReadFloatJson(const nlohmann::json& j, float& out) {
  double value = 0;
  std::string why;
  // The range check comes before the narrowing to float.
  if (!JsonValue::Number(j, value, -kMaxMagnitude, kMaxMagnitude, why)) return false;
  out = static_cast<float>(value);
  return true;
}

bool ReadColorJson(const nlohmann::json& j, Color& out) {
  if (j.is_string()) {
    // A string is judged as a hex colour and nothing else; a malformed one fails without trying
    // the array form.
    auto c = ParseHexColor(j.get_ref<const std::string&>());
    if (c) out = *c;
    return c.has_value();
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Alpha starts at 1, so a three-element array gives an opaque colour. Channels are not limited
    // to 0..1 here.
    float ch[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i)
      if (!ReadFloatJson(j[i], ch[i])) return false;
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }
  return false;
}

bool ReadVec2Json(const nlohmann::json& j, Vec2& out) {
  // Read into a local first, so a bad y does not leave `out` with a new x.
  Vec2 v;
  if (!j.is_array() || j.size() != 2 || !ReadFloatJson(j[0], v.x) || !ReadFloatJson(j[1], v.y)) return false;
  out = v;
  return true;
}

bool ReadPaintJson(const nlohmann::json& j, Paint& out, std::string& error) {
  Color c;
  // The plain colour form is tried first; a bad colour string therefore ends in the general
  // message below, as it is not an object either.
  if (ReadColorJson(j, c)) {
    out = Paint::Solid(c);
    return true;
  }
  if (!j.is_object()) {
    error = "a paint is a colour or a gradient object";
    return false;
  }
  std::vector<GradientStop> stops;
  auto st = j.find("stops");
  if (st == j.end() || !st->is_array() || st->size() < 2) {
    error = "a gradient needs \"stops\" with two or more [offset, colour] pairs";
    return false;
  }
  // One bad stop rejects the whole gradient. Stops may come in any order, since Paint::Linear and
  // Paint::Radial sort them.
  for (const auto& s : *st) {
    GradientStop stop;
    if (!s.is_array() || s.size() != 2 || !ReadFloatJson(s[0], stop.offset) || !ReadColorJson(s[1], stop.color)) {
      error = "a gradient stop is [offset, colour]";
      return false;
    }
    stops.push_back(stop);
  }
  // When both keys are present "linear" wins and "radial" is not looked at.
  if (auto lin = j.find("linear"); lin != j.end()) {
    Vec2 a, b;
    if (!lin->is_array() || lin->size() != 2 || !ReadVec2Json((*lin)[0], a) || !ReadVec2Json((*lin)[1], b)) {
      error = "\"linear\" is [[x0, y0], [x1, y1]]";
      return false;
    }
    out = Paint::Linear(a, b, std::move(stops));
    return true;
  }
  if (auto rad = j.find("radial"); rad != j.end()) {
    Vec2 center;
    float radius = 0;
    if (!rad->is_array() || rad->size() != 2 || !ReadVec2Json((*rad)[0], center) || !ReadFloatJson((*rad)[1], radius)) {
      error = "\"radial\" is [[cx, cy], radius]";
      return false;
    }
    // The radius may be zero or negative here; the painter uses its absolute value when filling.
    out = Paint::Radial(center, radius, std::move(stops));
    return true;
  }
  error = "a gradient needs \"linear\" or \"radial\"";
  return false;
}

}  // namespace engine
