#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle by anchors.
//
// anchorMin/anchorMax are fractions of the parent rectangle; the element's size is the span
// between its anchors plus sizeDelta, and anchoredPosition moves its pivot away from the point
// between the anchors that the pivot picks. Rotation and scale come from the object's Transform
// (local rotation and scale, about the pivot); the Transform's local position is not used.
//
// The computed values (rect, localToScreen) are refreshed by the canvas layout pass, which
// runs at the start of each frame, after LateUpdate and before drawing, and on demand through
// LayoutRebuilder::ForceRebuildLayoutImmediate.
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100.0f, 100.0f};

  // Fills the parent: anchors at its corners, no offsets.
  void StretchToParent();
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Sets sizeDelta so that the size along one axis (0 = x, 1 = y) becomes `size` with the current
  // anchors, using the parent's last computed size.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // Results of the latest layout pass.
  // The rectangle in this element's own space: the origin is at the pivot, units are canvas units.
  const Rect& rect() const { return rect_; }
  // Maps this element's own space to screen pixels (origin bottom-left).
  const Mat23& localToScreen() const { return toScreen_; }
  // Screen-pixel corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec2 out[4]) const;
  // The axis-aligned screen-pixel bounds of the corners.
  Rect ScreenBounds() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  Vec2 ScreenToLocal(Vec2 screen) const { return toScreen_.Inverse().Apply(screen); }

  // The parent element's rectangle component, or null at the root of a canvas.
  RectTransform* parentRectTransform() const;
  // The canvas this element belongs to (the nearest Canvas on it or above it), or null.
  Canvas* canvas() const;

  // The size a layout group reads as this element's own along an axis: sizeDelta, or the size
  // it had before a group first took control of it (a controlling group overwrites sizeDelta).
  float AuthoredSize(int axis) const;
  // Called by layout groups that set this element's size along an axis.
  void DriveSize(int axis, float size);

  // An extra scale about the pivot for transient effects (a pressed button's punch); it does not
  // change the Transform, so animations of the Transform scale keep working.
  float visualScale = 1.0f;

 private:
  friend class CanvasLayout;
  Rect rect_{};
  Mat23 toScreen_{};
  Vec2 parentSize_{};
  bool driven_[2] = {false, false};
  float authored_[2] = {0, 0};
};

}  // namespace engine
