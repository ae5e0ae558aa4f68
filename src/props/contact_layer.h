#pragma once
// Whether a contact's other shape sits on a layer of the mask (switches and impact sounds ask).
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_types.h"

// `collider` is the shape that came in; `otherCollider` is the receiver's own.
inline bool ContactOnLayer(const engine::Collision2D& collision, engine::LayerMask mask) {
  return collision.collider && mask.Contains(collision.collider->gameObject()->layer());
}
