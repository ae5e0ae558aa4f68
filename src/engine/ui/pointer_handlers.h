#pragma once
// What interface components implement to receive the pointer. The pointer system finds the
// nearest handler on the element under the pointer or on its ancestors.
#include "engine/ui/ui_types.h"

namespace engine {

// Press, release and click (a release over the same handler that got the press).
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Dragging: a press that moves beyond the drag threshold becomes a drag, and a press it
// started on a click handler (a button inside a list) is cancelled.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // The pointer went down over this handler; a drag may follow.
  virtual void OnInitializePotentialDrag(const PointerEventData& /*data*/) {}
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
  virtual void OnDrag(const PointerEventData& data) = 0;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
