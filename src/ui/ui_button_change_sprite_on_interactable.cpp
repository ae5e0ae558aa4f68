/*
 * Polls a button every frame and sets its image's sprite name from the interactable state.
 */
#include "ui/ui_button_change_sprite_on_interactable.h"

#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

void UIButton_ChangeSpriteOnInteractable::Update() {
  engine::Button* b = button.get();
  if (!b) return;
  auto* image = dynamic_cast<engine::Image*>(b->targetGraphic.get());
  // Used when the target graphic is unset or is not an image.
  if (!image) image = b->gameObject()->GetComponent<engine::Image>();
  if (image) image->sprite = b->IsInteractable() ? sprites.unlocked : sprites.locked;
}
