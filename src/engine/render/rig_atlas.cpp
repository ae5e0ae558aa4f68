#include "engine/render/rig_atlas.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/animation_json.h"

namespace engine {

namespace {

Color Tint(Color c, Color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }

bool ReadPaint(const nlohmann::json& j, Paint& out) {
  Color c;
  if (ReadColor(j, c)) {
    out = Paint::Solid(c);
    return true;
  }
  if (!j.is_object() || !j.contains("stops") || !j["stops"].is_array()) return false;
  std::vector<GradientStop> stops;
  for (const auto& s : j["stops"]) {
    GradientStop stop;
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !ReadColor(s[1], stop.color)) return false;
    stop.offset = s[0].get<float>();
    stops.push_back(stop);
  }
  if (stops.size() < 2) return false;
  if (j.contains("linear")) {
    const auto& l = j["linear"];
    Vec2 a, b;
    if (!l.is_array() || l.size() != 2 || !ReadVec2(l[0], a) || !ReadVec2(l[1], b)) return false;
    out = Paint::Linear(a, b, std::move(stops));
    return true;
  }
  if (j.contains("radial")) {
    const auto& r = j["radial"];
    Vec2 centre;
    if (!r.is_array() || r.size() != 2 || !ReadVec2(r[0], centre) || !r[1].is_number()) return false;
    out = Paint::Radial(centre, r[1].get<float>(), std::move(stops));
    return true;
  }
  return false;
}

bool ReadPoints(const nlohmann::json& j, std::vector<Vec2>& out, size_t minimum) {
  if (!j.is_array() || j.size() < minimum) return false;
  for (const auto& p : j) {
    Vec2 v;
    if (!ReadVec2(p, v) || p.is_number()) return false;
    out.push_back(v);
  }
  return true;
}

bool ReadPrimitive(const nlohmann::json& j, RigPrimitive& p, std::string& error) {
  if (!j.is_object()) {
    error = "a primitive must be an object";
    return false;
  }
  Vec2 v;
  if (j.contains("circle")) {
    p.shape = RigPrimitive::Shape::Circle;
    if (!ReadVec2(j["circle"], v) || j.value("radius", 0.0f) <= 0.0f) {
      error = "a circle needs a centre and a radius";
      return false;
    }
    p.points = {v};
  } else if (j.contains("ellipse")) {
    p.shape = RigPrimitive::Shape::Ellipse;
    if (!ReadVec2(j["ellipse"], v) || !j.contains("radii") || !ReadVec2(j["radii"], p.radii)) {
      error = "an ellipse needs a centre and radii";
      return false;
    }
    p.points = {v};
  } else if (j.contains("capsule")) {
    p.shape = RigPrimitive::Shape::Capsule;
    if (!ReadPoints(j["capsule"], p.points, 2) || p.points.size() != 2) {
      error = "a capsule needs two end points and a radius";
      return false;
    }
  } else if (j.contains("polygon")) {
    p.shape = RigPrimitive::Shape::Polygon;
    if (!ReadPoints(j["polygon"], p.points, 3)) {
      error = "a polygon needs three points or more";
      return false;
    }
  } else if (j.contains("roundedRect")) {
    p.shape = RigPrimitive::Shape::RoundedRect;
    if (!ReadPoints(j["roundedRect"], p.points, 2) || p.points.size() != 2) {
      error = "a rounded rect needs its min and max corners";
      return false;
    }
  } else if (j.contains("polyline")) {
    p.shape = RigPrimitive::Shape::Polyline;
    p.filled = false;
    if (!ReadPoints(j["polyline"], p.points, 2)) {
      error = "a polyline needs two points or more";
      return false;
    }
  } else {
    error = "unknown primitive (circle, ellipse, capsule, polygon, roundedRect, polyline)";
    return false;
  }
  p.radius = j.value("radius", 0.0f);
  if (p.shape != RigPrimitive::Shape::Polyline) {
    if (j.contains("fill")) {
      if (!ReadPaint(j["fill"], p.fill)) {
        error = "malformed fill";
        return false;
      }
    } else {
      p.filled = false;
    }
  }
  if (j.contains("outline") && !ReadColor(j["outline"], p.outline)) {
    error = "malformed outline colour";
    return false;
  }
  p.outlineWidth = j.value("outlineWidth", j.contains("outline") ? 0.05f : 0.0f);
  return true;
}

}  // namespace

void RigPiece::Draw(Painter& painter, Color tint) const {
  const bool tinted = tint != Color{1, 1, 1, 1};
  for (const RigPrimitive& p : primitives) {
    Paint fill = tinted ? p.fill.Tinted(tint) : p.fill;
    Paint outline = Paint::Solid(Tint(p.outline, tint));
    const bool stroke = p.outlineWidth > 0.0f && p.outline.a > 0.0f;
    switch (p.shape) {
      case RigPrimitive::Shape::Circle:
        if (p.filled) painter.FillCircle(p.points[0], p.radius, fill);
        if (stroke) painter.StrokeCircle(p.points[0], p.radius, p.outlineWidth, outline);
        break;
      case RigPrimitive::Shape::Ellipse:
        if (p.filled) painter.FillEllipse(p.points[0], p.radii, fill);
        if (stroke) painter.StrokeEllipse(p.points[0], p.radii, p.outlineWidth, outline);
        break;
      case RigPrimitive::Shape::Capsule:
        if (p.filled) painter.FillCapsule(p.points[0], p.points[1], p.radius, fill);
        if (stroke)
          painter.StrokePolygon(painter.CapsulePoints(p.points[0], p.points[1], p.radius), p.outlineWidth, outline);
        break;
      case RigPrimitive::Shape::Polygon:
        if (p.filled) painter.FillPolygon(p.points, fill);
        if (stroke) painter.StrokePolygon(p.points, p.outlineWidth, outline);
        break;
      case RigPrimitive::Shape::RoundedRect: {
        Rect r{p.points[0].x, p.points[0].y, p.points[1].x - p.points[0].x, p.points[1].y - p.points[0].y};
        if (p.filled) painter.FillRoundedRect(r, p.radius, fill);
        if (stroke) painter.StrokeRoundedRect(r, p.radius, p.outlineWidth, outline);
        break;
      }
      case RigPrimitive::Shape::Polyline: {
        StrokeStyle style;
        style.width = p.outlineWidth;
        painter.StrokePolyline(p.points, style, outline);
        break;
      }
    }
  }
}

const RigPiece* RigAtlas::Find(const std::string& pieceName) const {
  for (const RigPiece& p : pieces_)
    if (p.name == pieceName) return &p;
  return nullptr;
}

std::shared_ptr<const RigAtlas> RigAtlas::FromJson(const std::string& name, const nlohmann::json& j,
                                                   std::string& error) {
  if (!j.is_object() || !j.contains("pieces") || !j["pieces"].is_object()) {
    error = "an atlas needs a 'pieces' object";
    return nullptr;
  }
  auto atlas = std::make_shared<RigAtlas>();
  atlas->name_ = name;
  for (const auto& [pieceName, list] : j["pieces"].items()) {
    RigPiece piece;
    piece.name = pieceName;
    if (!list.is_array()) {
      error = "piece '" + pieceName + "' must be a list of primitives";
      return nullptr;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      RigPrimitive p;
      if (!ReadPrimitive(list[i], p, error)) {
        error = "piece '" + pieceName + "', primitive " + std::to_string(i) + ": " + error;
        return nullptr;
      }
      piece.primitives.push_back(std::move(p));
    }
    atlas->pieces_.push_back(std::move(piece));
  }
  return atlas;
}

std::shared_ptr<const RigAtlas> RigAtlas::Load(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const RigAtlas>> cache;
  std::string relative = "Rigs/" + name;
  std::string key = ResourceCacheKey(relative);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto j = Resources::LoadJson(relative);
  if (!j) return nullptr;  // the loader has said why
  std::string error;
  auto atlas = FromJson(name, *j, error);
  if (!atlas) {
    Log::Error("Rig atlas '{}': {}", name, error);
    return nullptr;
  }
  cache[key] = atlas;
  return atlas;
}

}  // namespace engine
