#pragma once
// A vector sprite: layered primitives in the sprite's own units (y up, origin at its pivot),
// each filled with a colour or gradient and optionally outlined. Art is data:
// resources/Sprites/<Name>.json holds
//   {"size": [w, h], "border": [left, bottom, right, top],
//    "shapes": [{"type": "circle", "center": [0, 0], "radius": 0.5, "fill": "#e04040",
//                "outline": "#20202a", "outlineWidth": 0.06}, ...]}
// Types: "rect" ("rect": [x, y, w, h]), "roundedRect" (+ "radius"), "circle" ("center",
// "radius"), "ellipse" ("center", "radii"), "capsule" ("from", "to", "radius"), "polygon" and
// "polyline" ("points"; a polyline is stroked with "width" and "closed"). Any shape may have
// "repeat": n, drawn n times turned evenly about "repeatCenter" (default the origin) — saw teeth.
// "size" is the authored size in world units at scale 1 (the sliced drawing's reference),
// "pivot" where the origin sits in it (0..1, default the centre; [0.5, 1] hangs down from the
// top), "border" the corner sizes kept when drawn sliced. "effect": "electricArc" adds a
// flickering bolt along the sprite's width, driven by the renderer's "_scale" and "_timeOffset".
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

struct SpritePrimitive {
  enum class Type { Rect, RoundedRect, Circle, Ellipse, Capsule, Polygon, Polyline };
  Type type = Type::Rect;
  std::vector<Vec2> points;  // rect/roundedRect: min, max; circle/ellipse: centre; capsule: ends
  Vec2 radii;                // circle: (r, r)
  float radius = 0;          // roundedRect corners, capsule
  bool filled = true;
  Paint fill;
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;  // polyline: the line's width
  bool closed = false;     // polyline
  int repeat = 1;
  Vec2 repeatCenter;
};

class Sprite {
 public:
  std::string name;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top
  enum class Effect { None, ElectricArc };
  Effect effect = Effect::None;
  // Sprites are measured like pictures of 100 pixels per world unit.
  static constexpr float kPixelsPerUnit = 100.0f;
  Vec2 pixelSize() const { return size * kPixelsPerUnit; }
  std::vector<SpritePrimitive> primitives;

  // Maps an authored point to where it lands when drawn; identity for simple drawing.
  using PointMap = std::function<Vec2(Vec2)>;
  // Draws in the painter's current space, colours multiplied by tint.
  void Draw(Painter& painter, Color tint, const PointMap& map = nullptr) const;
  // Drawn at drawSize with the border kept at its authored size (the middle stretches).
  void DrawSliced(Painter& painter, Color tint, Vec2 drawSize) const;
  // The drawn rectangle around the pivot in the sprite's local space.
  Rect LocalBounds(Vec2 drawnSize) const;

  // Null with `error` set on bad data.
  static std::shared_ptr<const Sprite> FromJson(const std::string& name, const nlohmann::json& j, std::string& error);
  // A built-in sprite ("Square", "Circle", "Capsule", "RoundedSquare", "Triangle") or
  // resources/Sprites/<name>.json, loaded once; null (error logged once) when neither exists.
  static std::shared_ptr<const Sprite> Find(const std::string& name);
};

}  // namespace engine
