/*
 * Keeps one solid-or-ghosted flag, which Refresh applies to the drawn profile and the collider and
 * then passes to the listeners.
 */
#include "props/appearing_physical_object.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_shape.h"

void AppearingPhysicalObject::Awake() {
  shape_ = gameObject()->GetComponent<engine::SpriteShapeRenderer>();
  collider_ = gameObject()->GetComponent<engine::Collider2D>();
}

void AppearingPhysicalObject::Start() {
  // Replaces whatever SetAppear stored before Start, and the Refresh below raises the event once
  // at start-up.
  appeared_ = startAppeared;
  Refresh();
}

void AppearingPhysicalObject::ToggleAppear() { SetAppear(!appeared_); }

void AppearingPhysicalObject::SetAppear(bool appear) {
  appeared_ = appear;
  Refresh();
}

void AppearingPhysicalObject::Refresh() {
  if (shape_) shape_->SetProfile(appeared_ ? appearedSpriteMaterial : disappeardSpriteMaterial);
  if (collider_) collider_->SetEnabled(appeared_);
  // Raised last, so listeners find the collider already switched.
  onStateChanged.Raise(appeared_);
}
