#pragma once
// OnCollisionEvent: fires onCollision when a solid body on one of the chosen layers hits.
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/physics/layers.h"

class OnCollisionEvent : public engine::Component {
 public:
  engine::LayerMask collisionMask;
  engine::Event<> onCollision;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
