/*
 * Carries out a press once, on the first trigger contact or the first direct call to PressButton;
 * nothing clears pressed_ afterwards.
 */
#include "props/button_behaviour.h"

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

void ButtonBehaviour::Awake() { collider_ = gameObject()->GetComponent<engine::Collider2D>(); }

void ButtonBehaviour::OnTriggerEnter2D(engine::Collider2D* /*other*/) { PressButton(); }

void ButtonBehaviour::PressButton() {
  if (pressed_) return;
  // Set before the event is raised, so a listener that calls PressButton again stops at the check
  // above.
  pressed_ = true;
  linkedAction.Raise();
  engine::Transform* t = transform();
  t->SetLocalPosition(t->localPosition() + pushOffset);
  if (buttonActivationSound) buttonActivationSound->Play();
  if (collider_) collider_->SetEnabled(false);
  if (changeSpriteAfterPressed && buttonSprite) buttonSprite->SetSprite(pressedSprite);
}
