/*
 * Raises onCollision straight from the physics callback, once ContactOnLayer accepts the hit.
 */
#include "props/on_collision_event.h"

#include "props/contact_layer.h"

void OnCollisionEvent::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (ContactOnLayer(collision, collisionMask)) onCollision.Raise();
}
