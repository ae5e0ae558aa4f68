#pragma once
// Absolute aiming: the aim is the unit vector from a point on the character to the finger.
// Used by the weapons that travel in a straight line (the katana dash, kunais).
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "player/aim_listener_compact.h"
#include "player/i_aim_input.h"

namespace engine {
class Camera;
}

class DirectionInput : public engine::Component, public IAimInput {
 public:
  // Authored: where the aim starts (the character's chest); the object itself when unset.
  engine::Ref<engine::Transform> aimOrigin;

  engine::Ref<engine::Camera> mainCamera;
  AimListenerCompact aimListener;
  bool isPressed = false;
  bool inputEnabled = true;

  engine::Vec2 AimPosition() const override;
  void Register(IAimListener* listener) override { aimListener.Add(listener); }
  void Unregister(IAimListener* listener) override { aimListener.Remove(listener); }

  // Unit vector from the aim origin to the pointer; zero when the pointer is on the origin.
  engine::Vec2 Direction() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnInputEnableChanged(bool enabled);
};
