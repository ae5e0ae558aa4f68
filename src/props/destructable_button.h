#pragma once
// DestructableButton: a button that breaks when anything enters it: the cap (pushObject) goes,
// OnPressed fires and the button takes no more contacts.
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Collider2D;
}

class DestructableButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> pushObject;
  engine::Event<> OnPressed;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Ref<engine::Collider2D> collider_;
};
