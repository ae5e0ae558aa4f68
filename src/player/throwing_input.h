#pragma once
// Relative aiming, like a virtual stick: a press starts a 45° diagonal toward the finger's side
// of the character, and dragging adds to it. Its length is the throw power (grenades).
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "player/aim_listener_compact.h"
#include "player/i_aim_input.h"

namespace engine {
class Camera;
}

class ThrowingInput : public engine::Component, public IAimInput {
 public:
  // Authored: x = aim length when a press begins, y = longest aim.
  engine::Vec2 inputSize;
  // Gain from finger movement (world units) to aim change.
  float inputModifier = 2.0f;

  engine::Ref<engine::Camera> mainCamera;
  AimListenerCompact aimListener;
  engine::Vec2 pressPosition;
  engine::Vec2 aimDirection;
  engine::Vec2 lastFramePosition;
  bool isPressed = false;
  bool inputEnable = true;

  engine::Vec2 AimPosition() const override { return pressPosition; }
  void Register(IAimListener* listener) override { aimListener.Add(listener); }
  void Unregister(IAimListener* listener) override { aimListener.Remove(listener); }

  void InitializeAimDirection(engine::Vec2 pointerWorld);
  void UpdateAimDirection(engine::Vec2 pointerWorld);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnInputEnableChanged(bool enabled);
  bool PointerWorld(engine::Vec2& out) const;
};
