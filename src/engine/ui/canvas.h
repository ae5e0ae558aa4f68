#pragma once
// The root of an interface tree: a screen-space overlay drawn after the world.
//
// Its rectangle covers the whole screen in canvas units (screen pixels divided by the scale
// factor of a CanvasScaler on the same object). Root canvases draw in ascending sortingOrder, so the
// highest order is on top and gets the pointer first; equal orders keep creation order.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
 public:
  int sortingOrder = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  RectTransform* rectTransform() const { return rect_; }
  // A canvas inside another canvas's tree is laid out and drawn as part of that tree (its
  // sortingOrder is not used); only a root canvas covers the screen.
  bool isRootCanvas() const;
  // The outermost canvas above or at this one.
  Canvas* rootCanvas();
  // Screen pixels per canvas unit, on the current screen or on one of the given size.
  float scaleFactor() const;
  float ScaleFactorFor(Vec2 screenSize) const;
  // Creation sequence, the tie-break between equal sorting orders.
  uint64_t sequence() const { return sequence_; }

  // Recomputes the rectangles and layouts of every enabled canvas now.
  static void ForceUpdateCanvases();

 private:
  RectTransform* rect_ = nullptr;
  uint64_t sequence_ = 0;
};

}  // namespace engine
