#pragma once
// DynamicRopeLineRenderer: draws the spring rope as one line through its masses.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class LineRenderer;
}

namespace QuorvexRope {

class DynamicRope;

class DynamicRopeLineRenderer : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<DynamicRope> rope;

  void LateUpdate() override;
};

}  // namespace QuorvexRope
