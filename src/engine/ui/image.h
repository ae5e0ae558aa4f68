#pragma once
// A coloured shape inside the element's rectangle: a plain or rounded rectangle, or a named
// vector sprite, with an optional vertical gradient and outline.
//
// Types: Simple stretches the shape over the rectangle. Sliced keeps the corner radius fixed in
// canvas units whatever the size (vector shapes have no stretched borders, so for them this is
// how a sliced panel behaves). Filled shows only the fillAmount part of the shape: from one
// side (Horizontal, Vertical) or as a pie sweep around the centre (Radial360).
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
// Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.

class Image : public Graphic {
 public:
  std::string sprite;  // a VectorSprites name; empty: a (rounded) rectangle
  ImageType type = ImageType::Simple;
  float cornerRadius = 0.0f;    // canvas units, for rectangles
  bool preserveAspect = false;  // sprites keep a square box centred in the rectangle
  // Vertical gradient from top to bottom, multiplied by the colour.
  bool useGradient = false;
  Color gradientTop{1, 1, 1, 1};
  Color gradientBottom{1, 1, 1, 1};
  float outlineWidth = 0.0f;  // canvas units, drawn inside the edge; 0 = none
  Color outlineColor{0, 0, 0, 1};
  float fillAmount = 1.0f;  // 0..1, for Filled
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;  // for Radial360

  void Draw(Painter& painter, float pixelsPerUnit) override;

  // The filled part of a convex outline (in local space), as convex pieces filled together.
  std::vector<std::vector<Vec2>> ClipToFill(const std::vector<Vec2>& outline) const;
  // The shape's box in local space (the rectangle, or the square one with preserveAspect).
  Rect ShapeBox() const;
};

}  // namespace engine
