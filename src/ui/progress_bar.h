#pragma once
// A placeholder progress bar: it keeps a range and draws nothing of its own yet; UpdateValue
// is there for the screens that will feed it.
#include "engine/core/math.h"
#include "engine/object/component.h"

class ProgressBar : public engine::Component {
 public:
  engine::Vec2 range{0, 1};

  void SetRange(float min, float max) { range = {min, max}; }
  void UpdateValue() {}
};
