#pragma once
// The art of a rigged character: named vector pieces ("Head", "Torso", "UpperArmL", ...), each a
// short list of filled and outlined primitives in its bone's local space (units, y up, the
// bone's pivot at the origin). A skin is another atlas with the same piece names; dressing a
// character looks each of its pieces up by name.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/painter.h"

namespace engine {

struct RigPrimitive {
  enum class Shape { Circle, Ellipse, Capsule, Polygon, RoundedRect, Polyline };
  Shape shape = Shape::Circle;
  std::vector<Vec2> points;  // circle, ellipse: centre; capsule: two ends; rounded rect: min, max corners
  Vec2 radii{};              // ellipse
  float radius = 0.0f;       // circle, capsule, rounded-rect corners
  bool filled = true;
  Paint fill;
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0.0f;  // polyline: the line's width
};

struct RigPiece {
  std::string name;
  std::vector<RigPrimitive> primitives;

  // Draws in the painter's current space, every colour multiplied by the tint.
  void Draw(Painter& painter, Color tint = {1, 1, 1, 1}) const;
};

class RigAtlas {
 public:
  const std::string& name() const { return name_; }
  // The first piece with exactly this name, or null.
  const RigPiece* Find(const std::string& pieceName) const;
  const std::vector<RigPiece>& pieces() const { return pieces_; }

  // {"pieces": {"Head": [primitive...], ...}} with primitives such as
  // {"circle": [0, 0.3], "radius": 0.3, "fill": "#f2c9a0", "outline": "#1b1b2a", "outlineWidth": 0.05}.
  // Fills take a colour or {"linear": [[x0, y0], [x1, y1]], "stops": [[0, colour], [1, colour]]}
  // or {"radial": [[cx, cy], r], "stops": [...]}. Null with `error` filled on bad data.
  static std::shared_ptr<const RigAtlas> FromJson(const std::string& name, const nlohmann::json& j, std::string& error);
  // resources/Rigs/<name>.json, parsed once and shared; null (error logged) on failure.
  static std::shared_ptr<const RigAtlas> Load(const std::string& name);

 private:
  std::string name_;
  std::vector<RigPiece> pieces_;
};

}  // namespace engine
