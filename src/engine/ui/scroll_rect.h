#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, with inertia after
// release and elastic ends (the content can be pulled past an end and springs back).
//
// Positions are normalised: verticalNormalizedPosition 1 shows the top of the content, 0 its
// bottom. Content no taller than the viewport stays at the top and reads as 1. The viewport is
// usually a child with a RectMask2D and the content its child; the scroll view itself (or the
// viewport) needs a graphic that catches the pointer, such as a transparent Image.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public IDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: the scroll view's own rectangle
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring back takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second

  // Raised with the normalised position whenever the content moves.
  Event<Vec2> onValueChanged;

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 value);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  void LateUpdate() override;
  void OnDisable() override;

  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  // Moves the content by `deltaInView` (viewport units) at once, without clamping.
  void MoveContent(Vec2 deltaInView);

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  RectTransform* View() const;
  bool Bounds2(Bounds* view, Bounds* content) const;
  // How far the content must move (viewport units) to be back within bounds, after it moved by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  void Relayout();
  void Changed();

  bool dragging_ = false;
  Vec2 velocity_{};        // viewport units per second
  Vec2 pointerStart_{};    // in viewport space
  Vec2 contentStart_{};    // content's lower-left corner at drag start, viewport space
  Vec2 prevContentMin_{};  // ... at the previous LateUpdate
  Vec2 lastReported_{-1, -1};
};

}  // namespace engine
