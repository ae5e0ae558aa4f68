#pragma once
// Base of everything an interface canvas draws (images, texts). A graphic draws inside its
// RectTransform's rectangle; it also decides where the pointer hits the interface.
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

class Painter;
class RectTransform;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  // Whether this graphic catches the pointer (and blocks what lies below it).
  bool raycastTarget = true;
  // Multiplied into the colour when drawing; buttons use it for their pressed/disabled look.
  Color tint{1, 1, 1, 1};

  void Awake() override;
  RectTransform* rectTransform() const { return rect_; }

  // Draws into the painter, whose transform maps this element's own space (origin at the pivot,
  // canvas units, y up) to pixels and whose opacity already holds the canvas groups' alpha.
  // `pixelsPerUnit` is the canvas scale at this element, for sizes that the painter does not
  // scale itself (text).
  virtual void Draw(Painter& painter, float pixelsPerUnit) = 0;
  // A measured size for layout along an axis (0 = x, 1 = y), when the graphic has one.
  virtual bool PreferredSize(int /*axis*/, float* /*out*/) const { return false; }

  Color TintedColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

 private:
  RectTransform* rect_ = nullptr;
};

}  // namespace engine
