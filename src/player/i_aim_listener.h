#pragma once
// The receiving side of the one-finger aim: the finger went down, moved, was lifted. The vector
// is an aim (a unit direction, or a direction scaled by power), never a screen or world point.
#include "engine/core/math.h"

class IAimListener {
 public:
  virtual ~IAimListener() = default;
  virtual void OnAimBegin(engine::Vec2 point) = 0;
  // Once per frame while the finger stays down.
  virtual void OnAimUpdate(engine::Vec2 point) = 0;
  // The finger was lifted: the listener acts now.
  virtual void OnAimEnd(engine::Vec2 point) = 0;
};
