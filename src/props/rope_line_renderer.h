#pragma once
// RopeLineRenderer: draws one line through every joint of a chain below it, in hierarchy order,
// so a chain reads as one cord. It gathers the jointed objects again when the chain changes
// under it (its first link removed).
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class RopeLineRenderer : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  std::vector<engine::Ref<engine::Transform>> points;  // one entry per joint, so twice for two

  void Awake() override;
  void LateUpdate() override;

 private:
  void Collect();
};
