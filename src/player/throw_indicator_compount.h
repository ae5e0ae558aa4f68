#pragma once
// Several throw previews shown as one: each is shown and hidden in list order, and the group
// overlaps a point when any of them does.
#include <utility>
#include <vector>

#include "player/i_throw_indicator.h"

class ThrowIndicatorCompount : public IThrowIndicator {
 public:
  // The indicators are not owned; they must outlive the group.
  explicit ThrowIndicatorCompount(std::vector<IThrowIndicator*> indicators) : indicators(std::move(indicators)) {}

  std::vector<IThrowIndicator*> indicators;

  void Show(engine::Vec2 originForce, engine::Vec2 throwDirection, float force, float mass, float gravity) override {
    for (IThrowIndicator* i : indicators) i->Show(originForce, throwDirection, force, mass, gravity);
  }
  void Hide() override {
    for (IThrowIndicator* i : indicators) i->Hide();
  }
  bool IsOverlapping(engine::Vec2 point) const override {
    for (IThrowIndicator* i : indicators)
      if (i->IsOverlapping(point)) return true;
    return false;
  }
};
