/*
 * On a trigger entry, raises the press event, then hides the cap and switches off the collider
 * found in Awake.
 */
#include "props/destructable_button.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"

void DestructableButton::Awake() { collider_ = gameObject()->GetComponent<engine::Collider2D>(); }

void DestructableButton::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
  OnPressed.Raise();
  if (pushObject) pushObject->SetActive(false);
  if (collider_) collider_->SetEnabled(false);
}
