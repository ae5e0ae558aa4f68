#pragma once
// Small value types shared by the interface canvas: alignment, padding, pointer data.
#include "engine/core/math.h"

namespace engine {

// Where content sits inside a box: text in its label, children in a layout group.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0, 0.5 or 1 along x (left to right) for an anchor.
inline float AnchorFractionX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0, 0.5 or 1 along y measured from the top (upper = 0, lower = 1).
inline float AnchorFractionFromTop(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

// Inner margins of a layout group, in canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// The pointer as the interface sees it, in screen pixels (origin bottom-left).
struct PointerEventData {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // movement since the previous frame
};

// A screen-space rectangle intersection (for clipping); an empty result has zero size.
inline Rect IntersectRects(const Rect& a, const Rect& b) {
  float x0 = std::fmax(a.x, b.x), y0 = std::fmax(a.y, b.y);
  float x1 = std::fmin(a.x + a.width, b.x + b.width), y1 = std::fmin(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
