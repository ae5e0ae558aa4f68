/*
 * Turns JSON shape lists into shared, read-only sprites and draws them as polygons. Find supplies
 * a sprite by name from the built-in shapes or from a file read by FromJson. Draw flattens each
 * primitive into points with Outline, then turns and maps the points before filling or stroking;
 * DrawSliced is the same drawing with a stretching map. The parser must guarantee the point count
 * of each type, because Outline and Grown index the points without checking.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/resources.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "engine/render/paint_json.h"

namespace engine {

namespace {

// Gives the primitive's contour in sprite space, before any repeat turn or map. The painter is
// used only to turn curves into points.
std::vector<Vec2> Outline(const Painter& p, const SpritePrimitive& s) {
  using T = SpritePrimitive::Type;
  switch (s.type) {
    case T::Rect: {
      Vec2 a = s.points[0], b = s.points[1];
      return {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
    }
    case T::RoundedRect: {
      Vec2 a = s.points[0], b = s.points[1];
      return p.RoundedRectPoints({a.x, a.y, b.x - a.x, b.y - a.y}, s.radius);
    }
    case T::Circle:
    case T::Ellipse:
      return p.EllipsePoints(s.points[0], s.radii);
    case T::Capsule:
      return p.CapsulePoints(s.points[0], s.points[1], s.radius);
    case T::Polygon:
    case T::Polyline:
      return s.points;
  }
  return {};
}

// The primitive grown outward by d (inward when negative), its corners staying round.
SpritePrimitive Grown(const SpritePrimitive& s, float d) {
  using T = SpritePrimitive::Type;
  SpritePrimitive g = s;
  switch (s.type) {
    case T::Rect:
    case T::RoundedRect: {
      // The corners may come in either order, as with a negative width, so they are sorted before
      // growing; otherwise growing would shrink the shape.
      Vec2 a = s.points[0], b = s.points[1];
      Vec2 lo{std::min(a.x, b.x) - d, std::min(a.y, b.y) - d}, hi{std::max(a.x, b.x) + d, std::max(a.y, b.y) + d};
      // Shrinking by more than half the width would turn the box inside out, so it collapses to
      // its middle. From 0 to 0.1 with d = -0.08, the edges cross at 0.08 and 0.02 and both become
      // 0.05.
      if (hi.x < lo.x) lo.x = hi.x = (lo.x + hi.x) * 0.5f;
      if (hi.y < lo.y) lo.y = hi.y = (lo.y + hi.y) * 0.5f;
      g.type = T::RoundedRect;
      g.points = {lo, hi};
      g.radius = std::max(0.0f, s.radius + d);
      break;
    }
    case T::Circle:
    case T::Ellipse:
      g.radii = {std::max(0.0f, s.radii.x + d), std::max(0.0f, s.radii.y + d)};
      break;
    case T::Capsule:
      g.radius = std::max(0.0f, s.radius + d);
      break;
    // Point lists are returned unchanged, which is why Draw strokes them instead of building a
    // ring.
    case T::Polygon:
    case T::Polyline:
      break;
  }
  return g;
}

// Moves the paint's anchor points exactly as Draw moves the vertices, turn first and map second,
// so a gradient stays fixed to its shape in every repeated copy.
Paint MapPaint(const Paint& paint, const Sprite::PointMap& map, float turn, Vec2 about) {
  Paint out = paint;
  auto f = [&](Vec2 v) {
    if (turn != 0.0f) v = (v - about).Rotated(turn) + about;
    return map ? map(v) : v;
  };
  out.start = f(paint.start);
  out.end = f(paint.end);
  out.center = f(paint.center);
  return out;
}

}  // namespace

void Sprite::Draw(Painter& painter, Color tint, const PointMap& map) const {
  // Later primitives cover earlier ones, so the list order is the stacking order.
  for (const SpritePrimitive& s : primitives) {
    std::vector<Vec2> base = Outline(painter, s);
    // At least one copy is drawn, which also keeps the division below from being by zero. A repeat
    // of 4 gives turns of 0, 90, 180 and 270 degrees.
    int n = std::max(1, s.repeat);
    for (int k = 0; k < n; ++k) {
      float turn = 360.0f * static_cast<float>(k) / static_cast<float>(n);
      // Each copy starts from the unturned points, so rotations do not build up.
      std::vector<Vec2> pts = base;
      for (Vec2& v : pts) {
        if (turn != 0.0f) v = (v - s.repeatCenter).Rotated(turn) + s.repeatCenter;
        if (map) v = map(v);
      }
      // A line takes its colour from fill and its thickness from outlineWidth. The map moves its
      // points but not that thickness, so slicing does not fatten lines.
      if (s.type == SpritePrimitive::Type::Polyline) {
        StrokeStyle st;
        st.width = s.outlineWidth;
        st.closed = s.closed;
        painter.StrokePolyline(pts, st, MapPaint(s.fill, map, turn, s.repeatCenter).Tinted(tint));
        continue;
      }
      if (s.filled) painter.FillPolygon(pts, MapPaint(s.fill, map, turn, s.repeatCenter).Tinted(tint));
      if (s.outlineWidth > 0.0f && s.outline.a > 0.0f) {
        Paint outline = Paint::Solid(s.outline).Tinted(tint);
        if (s.type == SpritePrimitive::Type::Polygon) {
          StrokeStyle st;
          st.width = s.outlineWidth;
          st.closed = true;
          // Mitred joins keep the polygon's corners pointed.
          st.join = LineJoin::Miter;
          painter.StrokePolyline(pts, st, outline);
        } else {
          // Round shapes are outlined as a ring between the shape grown and shrunk by half the
          // width: one contour pair instead of a piece per flattened segment.
          std::vector<Vec2> ring[2] = {Outline(painter, Grown(s, s.outlineWidth * 0.5f)),
                                       Outline(painter, Grown(s, -s.outlineWidth * 0.5f))};
          // Both contours get the same turn and map as the fill, so the outline stays on its edge.
          for (auto& c : ring)
            for (Vec2& v : c) {
              if (turn != 0.0f) v = (v - s.repeatCenter).Rotated(turn) + s.repeatCenter;
              if (map) v = map(v);
            }
          // Running the inner contour the other way makes the two windings cancel inside it,
          // leaving a hole instead of a solid shape.
          std::reverse(ring[1].begin(), ring[1].end());
          painter.FillContours(ring, outline);
        }
      }
    }
  }
}

// Draws the sprite at another size while its borders keep their thickness. With size 1, pivot 0.5,
// borders 0.15 and a drawn size of 3, the point -0.4 lies 0.1 inside the left edge and lands at
// -1.4, still 0.1 inside; the centre 0 stays at 0.
void Sprite::DrawSliced(Painter& painter, Color tint, Vec2 drawSize) const {
  // Per axis: the authored span (size around the pivot) has fixed borders at both ends and a
  // middle that stretches to fill the drawn size. Borders larger than the drawing shrink together.
  auto axis = [](float v, float authored, float drawn, float pivot, float lo, float hi) {
    // A negative size draws like a positive one and does not mirror.
    drawn = std::fabs(drawn);
    float a0 = -pivot * authored, a1 = (1.0f - pivot) * authored;
    float d0 = -pivot * drawn, d1 = (1.0f - pivot) * drawn;
    // With borders of 0.15 each and a drawn size of 0.2, the factor is 0.2 / 0.3, so each border
    // becomes 0.1 and the middle vanishes.
    float fit = lo + hi > drawn && lo + hi > 0.0f ? drawn / (lo + hi) : 1.0f;
    float l = lo * fit, h = hi * fit;
    // Points beyond the authored edge continue at the border's scale, or land on the edge when
    // there is no border.
    if (v <= a0 + lo) return d0 + (v - a0) * (lo > 0.0f ? l / lo : 0.0f);
    if (v >= a1 - hi) return d1 - (a1 - v) * (hi > 0.0f ? h / hi : 0.0f);
    float mid = authored - lo - hi, dmid = drawn - l - h;
    // When the borders leave no middle, 0.5 avoids dividing by zero.
    float t = mid > 1e-6f ? (v - (a0 + lo)) / mid : 0.5f;
    return d0 + l + t * dmid;
  };
  Vec2 sz = size, pv = pivot;
  const float* b = border;
  Draw(painter, tint, [&](Vec2 v) {
    // Borders are stored left, bottom, right, top, so x uses entries 0 and 2 and y uses 1 and 3.
    return Vec2{axis(v.x, sz.x, drawSize.x, pv.x, b[0], b[2]), axis(v.y, sz.y, drawSize.y, pv.y, b[1], b[3])};
  });
}

// Derived from size and pivot alone; the shapes are not measured and may reach outside. A 2 by 4
// drawing with pivot (0.5, 0) gives x -1, y 0, width 2, height 4.
Rect Sprite::LocalBounds(Vec2 drawnSize) const {
  return {-pivot.x * drawnSize.x, -pivot.y * drawnSize.y, drawnSize.x, drawnSize.y};
}

std::shared_ptr<const Sprite> Sprite::FromJson(const std::string& name, const nlohmann::json& j, std::string& error) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  if (!j.is_object()) {
    error = "a sprite is an object with \"shapes\"";
    return nullptr;
  }
  if (j.contains("size") && !ReadVec2Json(j["size"], sprite->size)) {
    error = "\"size\" is [w, h]";
    return nullptr;
  }
  if (j.contains("pivot") && !ReadVec2Json(j["pivot"], sprite->pivot)) {
    error = "\"pivot\" is [x, y] (0..1 of the size)";
    return nullptr;
  }
  if (auto fx = j.find("effect"); fx != j.end()) {
    if (!fx->is_string() || *fx != "electricArc") {
      error = "unknown \"effect\" (known: \"electricArc\")";
      return nullptr;
    }
    sprite->effect = Effect::ElectricArc;
  }
  if (auto bd = j.find("border"); bd != j.end()) {
    if (!bd->is_array() || bd->size() != 4) {
      error = "\"border\" is [left, bottom, right, top]";
      return nullptr;
    }
    for (size_t i = 0; i < 4; ++i) {
      float side = 0;
      ReadFloatJson((*bd)[i], side);
      // The slicing arithmetic expects borders of zero or more.
      sprite->border[i] = std::max(0.0f, side);
    }
  }
  auto shapes = j.find("shapes");
  if (shapes == j.end() || !shapes->is_array()) {
    error = "\"shapes\" is a list";
    return nullptr;
  }
  static const std::map<std::string, SpritePrimitive::Type> kTypes = {
      {"rect", SpritePrimitive::Type::Rect},        {"roundedRect", SpritePrimitive::Type::RoundedRect},
      {"circle", SpritePrimitive::Type::Circle},    {"ellipse", SpritePrimitive::Type::Ellipse},
      {"capsule", SpritePrimitive::Type::Capsule},  {"polygon", SpritePrimitive::Type::Polygon},
      {"polyline", SpritePrimitive::Type::Polyline}};
  for (size_t i = 0; i < shapes->size(); ++i) {
    const auto& sj = (*shapes)[i];
    // Any failing shape refuses the whole sprite, and its index goes into the message. The lambda
    // returns null so that a check can report and leave in one statement.
    auto fail = [&](const std::string& why) {
      error = "shape " + std::to_string(i) + ": " + why;
      return nullptr;
    };
    if (!sj.is_object() || !sj.contains("type") || !sj["type"].is_string()) return fail("needs a \"type\"");
    auto t = kTypes.find(sj["type"].get<std::string>());
    if (t == kTypes.end()) return fail("unknown type \"" + sj["type"].get<std::string>() + "\"");
    SpritePrimitive s;
    s.type = t->second;
    auto vec = [&](const char* key, Vec2& out) { return sj.contains(key) && ReadVec2Json(sj[key], out); };
    // A missing key yields the fallback, so callers pass -1 where the value is required and test
    // the sign afterwards.
    auto num = [&](const char* key, float fallback) {
      if (sj.contains(key)) ReadFloatJson(sj[key], fallback);
      return fallback;
    };
    using T = SpritePrimitive::Type;
    switch (s.type) {
      case T::Rect:
      case T::RoundedRect: {
        const auto& r = sj.contains("rect") ? sj["rect"] : nlohmann::json();
        if (!r.is_array() || r.size() != 4) return fail("\"rect\" is [x, y, w, h]");
        float v[4] = {0, 0, 0, 0};
        for (size_t k = 0; k < 4; ++k) ReadFloatJson(r[k], v[k]);
        // Stored as two opposite corners: [-0.5, 0, 1, 2] becomes (-0.5, 0) and (0.5, 2).
        s.points = {{v[0], v[1]}, {v[0] + v[2], v[1] + v[3]}};
        s.radius = num("radius", 0);
        break;
      }
      case T::Circle:
      case T::Ellipse: {
        Vec2 c;
        if (sj.contains("center") && !vec("center", c)) return fail("\"center\" is [x, y]");
        s.points = {c};
        if (s.type == T::Circle) {
          float r = num("radius", -1);
          if (r <= 0) return fail("needs a positive \"radius\"");
          s.radii = {r, r};
        } else if (!vec("radii", s.radii)) {
          return fail("\"radii\" is [rx, ry]");
        }
        break;
      }
      case T::Capsule: {
        Vec2 a, b;
        if (!vec("from", a) || !vec("to", b)) return fail("needs \"from\" and \"to\"");
        s.points = {a, b};
        s.radius = num("radius", -1);
        if (s.radius <= 0) return fail("needs a positive \"radius\"");
        break;
      }
      case T::Polygon:
      case T::Polyline: {
        if (!sj.contains("points") || !sj["points"].is_array()) return fail("needs \"points\"");
        for (const auto& p : sj["points"]) {
          Vec2 v;
          if (!ReadVec2Json(p, v)) return fail("a point is [x, y]");
          s.points.push_back(v);
        }
        // A polygon needs three points to enclose an area, a line two to have a length.
        size_t need = s.type == T::Polygon ? 3 : 2;
        if (s.points.size() < need) return fail("too few points");
        break;
      }
    }
    // When both are given, "fill" wins and "color" is not read.
    if (auto f = sj.find("fill"); f != sj.end()) {
      std::string why;
      if (!ReadPaintJson(*f, s.fill, why)) return fail("fill: " + why);
    } else if (auto c = sj.find("color"); c != sj.end()) {
      Color col;
      if (!ReadColorJson(*c, col)) return fail("bad \"color\"");
      s.fill = Paint::Solid(col);
    } else {
      // With neither key a closed shape is left unfilled, so only its outline can show.
      s.filled = s.type == T::Polyline;
    }
    if (auto o = sj.find("outline"); o != sj.end() && !ReadColorJson(*o, s.outline)) return fail("bad \"outline\"");
    s.outlineWidth = num(s.type == T::Polyline ? "width" : "outlineWidth", s.type == T::Polyline ? 0.1f : 0.0f);
    // The type is tested first because reading a non-boolean through value() would throw.
    if (auto c = sj.find("closed"); c != sj.end() && !c->is_boolean()) return fail("\"closed\" is true or false");
    s.closed = sj.value("closed", false);
    long long repeat = 1;
    std::string why;
    // A missing or non-integer count leaves a single copy. The upper bound limits how many
    // polygons one shape can produce.
    if (sj.contains("repeat") && sj["repeat"].is_number_integer()) JsonValue::Int(sj["repeat"], repeat, 1, 256, why);
    s.repeat = static_cast<int>(repeat);
    if (sj.contains("repeatCenter") && !vec("repeatCenter", s.repeatCenter)) return fail("\"repeatCenter\" is [x, y]");
    sprite->primitives.push_back(std::move(s));
  }
  return sprite;
}

namespace {

std::shared_ptr<const Sprite> Builtin(const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->name = name;
  SpritePrimitive p;
  // White lets the renderer's tint decide the colour.
  p.fill = Paint::Solid({1, 1, 1, 1});
  using T = SpritePrimitive::Type;
  if (name == "Square") {
    p.type = T::Rect;
    p.points = {{-0.5f, -0.5f}, {0.5f, 0.5f}};
  } else if (name == "RoundedSquare") {
    p.type = T::RoundedRect;
    p.points = {{-0.5f, -0.5f}, {0.5f, 0.5f}};
    p.radius = 0.15f;
    // The borders equal the corner radius, so slicing stretches only the straight parts and the
    // corners stay round.
    s->border[0] = s->border[1] = s->border[2] = s->border[3] = 0.15f;
  } else if (name == "Circle") {
    p.type = T::Circle;
    p.points = {{0, 0}};
    p.radii = {0.5f, 0.5f};
  } else if (name == "Capsule") {
    p.type = T::Capsule;
    // The radius adds 0.25 at each end of this segment, giving 0.5 by 1.0 overall, the size set
    // below.
    p.points = {{0, -0.25f}, {0, 0.25f}};
    p.radius = 0.25f;
    s->size = {0.5f, 1.0f};
  } else if (name == "Triangle") {
    p.type = T::Polygon;
    p.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
  } else {
    return nullptr;
  }
  s->primitives.push_back(p);
  return s;
}

}  // namespace

// Only successes are cached: a failed name is tried again on each call but logged once, so a
// sprite that appears later is still found. Cached sprites are kept until the program ends, so
// changes to their files are not picked up.
std::shared_ptr<const Sprite> Sprite::Find(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const Sprite>> cache;
  static std::set<std::string> reported;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  // Built-in shapes are tried first, so a file with one of their names is never read.
  std::shared_ptr<const Sprite> sprite = Builtin(name);
  if (!sprite) {
    std::string path = "Sprites/" + name;
    if (Resources::Exists(path)) {
      if (auto j = Resources::LoadJson(path)) {
        std::string error;
        sprite = FromJson(name, *j, error);
        if (!sprite && reported.insert(name).second) Log::Error("Sprite \"{}\" ({}): {}", name, path, error);
      }
    } else if (reported.insert(name).second) {
      Log::Error("Sprite \"{}\" not found", name);
    }
  }
  if (sprite) cache[name] = sprite;
  return sprite;
}

}  // namespace engine
