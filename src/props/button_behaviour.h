#pragma once
// ButtonBehaviour: a floor button that anything sets off by entering it. It fires linkedAction
// once per level, sinks by pushOffset, clicks, and stops taking contacts.
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioSource;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class ButtonBehaviour : public engine::Component {
 public:
  engine::Event<> linkedAction;
  bool changeSpriteAfterPressed = false;
  std::string pressedSprite;
  engine::Ref<engine::SpriteRenderer> buttonSprite;
  engine::Ref<engine::AudioSource> buttonActivationSound;  // optional
  engine::Vec2 pushOffset;                                 // local

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void PressButton();
  bool pressed() const { return pressed_; }

 private:
  engine::Ref<engine::Collider2D> collider_;
  bool pressed_ = false;
};
