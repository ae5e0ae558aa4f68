#pragma once
// HingeJointSpriteUpdate: the pin drawn over a hinge sits on the hinge's anchor and never turns
// with the body it holds.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Transform;
}

class HingeJointSpriteUpdate : public engine::Component {
 public:
  engine::Ref<engine::Transform> jointSprite;

  void Awake() override;
  void LateUpdate() override;
};
