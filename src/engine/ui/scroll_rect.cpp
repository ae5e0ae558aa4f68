/*
 * Scrolls a content rectangle behind a view by dragging, gliding and springing back at the ends.
 * Bounds2 expresses both rectangles in the view's local space, and the other calculations build on
 * it. MoveContent shifts the content and refreshes the layout, so later reads see the new
 * position. Drag handlers move the content directly, while LateUpdate tracks the drag speed and
 * carries the motion on after release. Changed reports a new normalized position to listeners
 * once.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// How far the content shows when pulled `over` past an end of a view `viewSize` long.
float RubberDelta(float over, float viewSize) {
  // The result keeps the sign of the pull and approaches the view size without reaching it: a pull
  // of 100 in a view of 200 shows about 43.
  if (viewSize <= 0) return 0;
  return (1.0f - (1.0f / ((std::fabs(over) * 0.55f / viewSize) + 1.0f))) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject()->GetComponent<RectTransform>();
}

bool ScrollRect::Bounds2(Bounds* view, Bounds* contentBounds) const {
  RectTransform* v = View();
  RectTransform* c = content.get();
  if (!v || !c) return false;
  const Rect& vr = v->rect();
  view->min = {vr.x, vr.y};
  view->max = {vr.x + vr.width, vr.y + vr.height};
  // Goes from content space to screen and back into view space, so the two rectangles can be
  // compared even when they differ in scale or parent.
  Mat23 toView = v->localToScreen().Inverse() * c->localToScreen();
  const Rect& cr = c->rect();
  Vec2 pts[4] = {{cr.x, cr.y}, {cr.x + cr.width, cr.y}, {cr.x, cr.y + cr.height}, {cr.x + cr.width, cr.y + cr.height}};
  Vec2 mn = toView.Apply(pts[0]), mx = mn;
  for (Vec2 p : pts) {
    Vec2 q = toView.Apply(p);
    mn = {std::fmin(mn.x, q.x), std::fmin(mn.y, q.y)};
    mx = {std::fmax(mx.x, q.x), std::fmax(mx.y, q.y)};
  }
  // Content smaller than the view counts as the view's size, growing away from its pivot.
  Vec2 excess = view->size() - (mx - mn);
  // Without this, short content would look out of range at one end and be pulled about. For a view
  // 300 high, content 200 high and pivot y 1, the bottom drops by 100 and the top stays.
  if (excess.x > 0) {
    mn.x -= excess.x * c->pivot.x;
    mx.x += excess.x * (1.0f - c->pivot.x);
  }
  if (excess.y > 0) {
    mn.y -= excess.y * c->pivot.y;
    mx.y += excess.y * (1.0f - c->pivot.y);
  }
  contentBounds->min = mn;
  contentBounds->max = mx;
  return true;
}

// Gives the correction that brings the content back over the view after a move by delta, or zero
// when no end is exposed. With the view starting at x = 0 and the content's left edge at 10, the
// result is -10. An axis that is switched off gives zero.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds view, c;
  if (!Bounds2(&view, &c)) return offset;
  c.min += delta;
  c.max += delta;
  if (horizontal) {
    if (c.min.x > view.min.x)
      offset.x = view.min.x - c.min.x;
    else if (c.max.x < view.max.x)
      offset.x = view.max.x - c.max.x;
  }
  if (vertical) {
    if (c.max.y < view.max.y)
      offset.y = view.max.y - c.max.y;
    else if (c.min.y > view.min.y)
      offset.y = view.min.y - c.min.y;
  }
  return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds view, c;
  if (!Bounds2(&view, &c)) return {0, 1};
  // An axis without room to scroll reports its left or top end. Otherwise y is 0 at the bottom and
  // 1 at the top: with a span of 200 and the content's lower edge 50 below the view's, it is 0.25.
  Vec2 out{0, 1};
  float spanX = c.size().x - view.size().x, spanY = c.size().y - view.size().y;
  if (spanX > 0.001f) out.x = (view.min.x - c.min.x) / spanX;
  if (spanY > 0.001f) out.y = (view.min.y - c.min.y) / spanY;
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
  Relayout();  // sizes must be current (content just filled)
  Bounds view, c;
  if (!Bounds2(&view, &c)) return;
  Vec2 delta{};
  float spanX = c.size().x - view.size().x, spanY = c.size().y - view.size().y;
  // Solves the formula of normalizedPosition for the content's edge and takes the difference from
  // where it is now. The value is not clamped, so one outside 0..1 moves past an end.
  if (spanX > 0.001f) delta.x = (view.min.x - value.x * spanX) - c.min.x;
  if (spanY > 0.001f) delta.y = (view.min.y - value.y * spanY) - c.min.y;
  if (delta.x == 0 && delta.y == 0) return;
  MoveContent(delta);
  // Leftover speed from an earlier drag would carry the content away from the requested position.
  velocity_ = {};
  Changed();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({normalizedPosition().x, value}); }

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::MoveContent(Vec2 deltaInView) {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v || (deltaInView.x == 0 && deltaInView.y == 0)) return;
  RectTransform* parent = c->parentRectTransform();
  // Viewport units to the units of the content's parent (the same when the viewport is the parent).
  Vec2 d = deltaInView;
  // ApplyVector leaves out translation, as a displacement needs just the rotation and scale of the
  // two spaces.
  if (parent && parent != v)
    d = parent->localToScreen().Inverse().ApplyVector(v->localToScreen().ApplyVector(deltaInView));
  c->anchoredPosition += d;
  Relayout();
}

void ScrollRect::Relayout() {
  if (Engine* e = Engine::CurrentOrNull()) e->GetSystem<UiSystem>().UpdateCanvasOf(this);
}

void ScrollRect::Changed() {
  Vec2 now = normalizedPosition();
  if (now == lastReported_) return;
  // Stored before raising, so a listener that moves the content again is compared with the value
  // it has just received.
  lastReported_ = now;
  onValueChanged.Raise(now);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

// A press stops a running glide, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  RectTransform* v = View();
  Bounds view, c;
  if (!v || !Bounds2(&view, &c)) return;
  dragging_ = true;
  // From where the finger went down, so the content stays under it past the drag threshold.
  pointerStart_ = v->ScreenToLocal(data.pressPosition);
  contentStart_ = c.min;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  RectTransform* v = View();
  Bounds view, c;
  if (!dragging_ || !v || !Bounds2(&view, &c)) return;
  Vec2 pointerDelta = v->ScreenToLocal(data.position) - pointerStart_;
  // The target is measured from the start of the drag, not from the last event, so small errors do
  // not add up.
  Vec2 delta = contentStart_ + pointerDelta - c.min;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  Vec2 offset = CalculateOffset(delta);
  // First stops the content exactly at the end, then the elastic case gives part of the pull back.
  // Pulled 100 past the left end of a 200 wide view, offset is -100 and RubberDelta about -43, so
  // the content ends 43 past it.
  delta += offset;
  if (movementType == MovementType::Elastic) {
    // Past an end the content follows the finger less and less.
    if (offset.x != 0) delta.x -= RubberDelta(offset.x, view.size().x);
    if (offset.y != 0) delta.y -= RubberDelta(offset.y, view.size().y);
  }
  MoveContent(delta);
  Changed();
}

// The velocity is left as it is, so LateUpdate can turn it into a glide.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  Bounds view, c;
  if (!Bounds2(&view, &c)) return;
  // Real time: menus scroll while the game is paused.
  float dt = Time::unscaledDeltaTime();
  // Also protects the division by dt in the drag speed below.
  if (dt <= 0) return;
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vec2 delta{};
    for (int axis = 0; axis < 2; ++axis) {
      float& v = axis == 0 ? velocity_.x : velocity_.y;
      float off = axis == 0 ? offset.x : offset.y;
      float pos = axis == 0 ? c.min.x : c.min.y;
      float& d = axis == 0 ? delta.x : delta.y;
      // Springing back from beyond an end comes before inertia and works even with inertia off.
      // SmoothDamp carries the speed from frame to frame through the axis velocity.
      if (movementType == MovementType::Elastic && off != 0) {
        float speed = v;
        float next = SmoothDamp(pos, pos + off, speed, elasticity, dt);
        if (std::fabs(speed) < 1.0f) speed = 0;
        v = speed;
        d = next - pos;
      } else if (inertia) {
        // Raising the rate to the power dt makes the slowdown independent of frame rate: a rate of
        // 0.1 leaves a tenth of the speed after one second, however many frames that took.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1.0f) v = 0;
        d = v * dt;
      } else {
        v = 0;
      }
    }
    if (!horizontal) delta.x = 0, velocity_.x = 0;
    if (!vertical) delta.y = 0, velocity_.y = 0;
    // Shortens the step so that a fast glide stops at the end instead of passing it.
    if (movementType == MovementType::Clamped) delta += CalculateOffset(delta);
    MoveContent(delta);
    // The content has moved, and prevContentMin_ must hold its position after the move.
    Bounds2(&view, &c);
  }
  if (dragging_ && inertia) {
    Vec2 now = (c.min - prevContentMin_) / dt;
    // Blending smooths uneven pointer input: at dt = 0.02 a fifth of the newly measured speed is
    // mixed in, and from 0.1 on it replaces the old speed.
    velocity_ = Vec2::Lerp(velocity_, now, Clamp01(dt * 10.0f));
  }
  // Updated outside drags too, so the first frame of a drag measures one frame of movement and not
  // the distance since the last drag.
  prevContentMin_ = c.min;
  Changed();
}

}  // namespace engine
