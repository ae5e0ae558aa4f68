#pragma once
// AppearingPhysicalObject: a surface that appears and vanishes. Appeared, it is drawn solid and
// collides; vanished, it is drawn ghosted and everything passes through it.
#include <string>

#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Collider2D;
class SpriteShapeRenderer;
}  // namespace engine

class AppearingPhysicalObject : public engine::Component {
 public:
  using AppearingEvent = engine::Event<bool>;

  std::string appearedSpriteMaterial;    // profile drawn while solid
  std::string disappeardSpriteMaterial;  // profile drawn while ghosted
  bool startAppeared = true;
  AppearingEvent onStateChanged;

  void Awake() override;
  void Start() override;
  void ToggleAppear();
  // Raises onStateChanged even when the state is already the one asked for.
  void SetAppear(bool appear);
  bool appeared() const { return appeared_; }

 private:
  void Refresh();

  engine::Ref<engine::SpriteShapeRenderer> shape_;
  engine::Ref<engine::Collider2D> collider_;
  bool appeared_ = false;
};
