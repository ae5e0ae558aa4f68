/*
 * Holds an element's sizing rules and answers questions about its place on screen. Geometry
 * queries use the rectangle and matrix from the last layout pass, so changes to anchors or
 * sizeDelta show up there after the next one.
 */
#include "engine/ui/rect_transform.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

// Anchors already supply part of the size: with a parent 400 wide and anchors at 0 and 1, asking
// for 300 stores -100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  if (axis == 0)
    sizeDelta.x = size - parentSize_.x * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - parentSize_.y * (anchorMax.y - anchorMin.y);
}

float RectTransform::AuthoredSize(int axis) const {
  if (driven_[axis]) return authored_[axis];
  return axis == 0 ? sizeDelta.x : sizeDelta.y;
}

void RectTransform::DriveSize(int axis, float size) {
  float& field = axis == 0 ? sizeDelta.x : sizeDelta.y;
  // The size is remembered on the first call alone; saving it again would replace it with a
  // group's own result.
  if (!driven_[axis]) {
    driven_[axis] = true;
    authored_[axis] = field;
  }
  field = size;
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  const Rect& r = rect_;
  out[0] = toScreen_.Apply({r.x, r.y});
  out[1] = toScreen_.Apply({r.x, r.y + r.height});
  out[2] = toScreen_.Apply({r.x + r.width, r.y + r.height});
  out[3] = toScreen_.Apply({r.x + r.width, r.y});
}

Rect RectTransform::ScreenBounds() const {
  Vec2 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::fmin(x0, c[i].x);
    x1 = std::fmax(x1, c[i].x);
    y0 = std::fmin(y0, c[i].y);
    y1 = std::fmax(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  // A matrix this close to singular has no usable inverse, so the test must come before
  // ScreenToLocal.
  if (std::fabs(toScreen_.Determinant()) < 1e-12f) return false;  // scaled to nothing
  return rect_.Contains(ScreenToLocal(screen));
}

RectTransform* RectTransform::parentRectTransform() const {
  // Just the direct parent is asked, so a parent without a RectTransform gives null.
  Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

}  // namespace engine
