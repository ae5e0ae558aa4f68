#pragma once
// Grounds and walls: an outline (closed or open, optionally smoothed) drawn with a profile.
// A profile (resources/SpriteShapes/<Name>.json) gives
//   "fill":       stops top → bottom over the shape's height: {"stops": [[0, c], [1, c]]}
//   "edge":       {"width": w, "colors": [outer, inner]}: a band inside the upward-facing edges
//                 (grass, sand crust, snow)
//   "highlight":  {"color": c, "width": w}: a thin bright line along those edges
//   "outline":    {"color": c, "width": w}: the whole outline
//   "decoration": {"type": "tufts" | "pebbles" | "icicles", "color": c, "size": s, "spacing": d}
//   "upThreshold": how upward an edge's normal must be to count as a top edge (default 0.35)
// The profile name "world" means the current world's profile (SetWorldProfile).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct SpriteShapeProfile {
  std::string name;
  std::vector<GradientStop> fill = {{0, {0.35f, 0.38f, 0.5f, 1}}, {1, {0.2f, 0.22f, 0.32f, 1}}};
  float edgeWidth = 0.0f;
  Color edgeOuter{1, 1, 1, 1}, edgeInner{1, 1, 1, 1};
  Color highlight{1, 1, 1, 0};
  float highlightWidth = 0.0f;
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0.0f;
  enum class Decoration { None, Tufts, Pebbles, Icicles };
  Decoration decoration = Decoration::None;
  Color decorationColor{1, 1, 1, 1};
  float decorationSize = 0.2f;
  float decorationSpacing = 0.6f;
  float upThreshold = 0.35f;

  // Null with `error` set on bad data.
  static std::shared_ptr<const SpriteShapeProfile> FromJson(const std::string& name, const nlohmann::json& j,
                                                            std::string& error);
  // resources/SpriteShapes/<name>.json, loaded once; "world" resolves to the world profile.
  // Unknown names log once and give a plain built-in profile, so the ground is still drawn.
  static std::shared_ptr<const SpriteShapeProfile> Find(const std::string& name);
  static void SetWorldProfile(const std::string& name);
  static const std::string& worldProfile();
};

class SpriteShapeRenderer : public Renderer {
 public:
  std::vector<Vec2> points;  // local space
  bool closed = true;
  bool smooth = false;  // rounds the outline through its points

  void SetProfile(const std::string& name) { profile_ = SpriteShapeProfile::Find(name); }
  void SetProfile(std::shared_ptr<const SpriteShapeProfile> p) { profile_ = std::move(p); }
  const std::shared_ptr<const SpriteShapeProfile>& profile() const { return profile_; }

  // The outline as drawn (smoothed when asked), local space.
  std::vector<Vec2> DrawnOutline() const;
  void Render(RenderContext& context) override;

 private:
  std::shared_ptr<const SpriteShapeProfile> profile_;
};

}  // namespace engine
