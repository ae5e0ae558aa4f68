/*
 * Turns a mouse press and drag into an aim vector and reports it to the aim listeners. Update
 * sends a begin on the press, an update for each held frame and an end on the release. The
 * isPressed flag links these steps, so a release counts only after a press that began off the UI
 * while input was on. The vector grows by the pointer's movement between frames, not by its
 * distance from the character.
 */
#include "player/throwing_input.h"

#include "core/game_actions.h"
#include "engine/object/game_object.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "player/refused_release.h"

using engine::Vec2;

void ThrowingInput::Awake() {
  mainCamera = engine::Camera::main();
  aimListener = AimListenerCompact::FromObject(gameObject());
}

void ThrowingInput::OnEnable() {
  GameActions::OnInputEnableChanged.Subscribe(this, &ThrowingInput::OnInputEnableChanged);
}

void ThrowingInput::OnDisable() {
  GameActions::OnInputEnableChanged.Unsubscribe(this, &ThrowingInput::OnInputEnableChanged);
}

void ThrowingInput::OnInputEnableChanged(bool enabled) {
  inputEnable = enabled;
  // Switching input off abandons the aim: no end is sent, the next press starts afresh.
  if (!enabled) isPressed = false;
}

bool ThrowingInput::PointerWorld(Vec2& out) const {
  engine::Camera* camera = mainCamera.get();
  if (!camera) return false;
  out = camera->ScreenToWorldPoint(engine::Input::mousePosition());
  return true;
}

void ThrowingInput::InitializeAimDirection(Vec2 pointerWorld) {
  float side = pointerWorld.x - transform()->position().x >= 0.0f ? 1.0f : -1.0f;
  // With inputSize.x = 1 the start is about (0.71, 0.71) or (-0.71, 0.71); a pointer directly
  // above or below the character counts as right.
  aimDirection = Vec2{side * 0.01f, 0.01f}.Normalized() * inputSize.x;
  pressPosition = pointerWorld;
  lastFramePosition = pointerWorld;
}

void ThrowingInput::UpdateAimDirection(Vec2 pointerWorld) {
  aimDirection += (pointerWorld - lastFramePosition) * inputModifier;
  float length = aimDirection.Length();
  // Only the length is cut: with inputSize.y = 5, an aim of (6, 8) becomes (3, 4) and keeps its
  // direction.
  if (length > inputSize.y && length > 0.0f) aimDirection = aimDirection * (inputSize.y / length);
  lastFramePosition = pointerWorld;
}

void ThrowingInput::Update() {
  if (!inputEnable) {
    if (engine::Input::GetMouseButtonUp(0) && !engine::Input::IsPointerOverUi())
      RefusedRelease::OnReleaseWhileInputOff(gameObject());
    return;
  }
  if (!mainCamera) mainCamera = engine::Camera::main();
  Vec2 pointer;
  if (!PointerWorld(pointer)) return;
  if (engine::Input::GetMouseButtonDown(0) && !engine::Input::IsPointerOverUi()) {
    InitializeAimDirection(pointer);
    isPressed = true;
    aimListener.OnAimBegin(aimDirection);
  } else if (isPressed) {
    if (engine::Input::GetMouseButton(0)) {
      UpdateAimDirection(pointer);
      aimListener.OnAimUpdate(aimDirection);
    } else if (engine::Input::GetMouseButtonUp(0)) {
      // Listeners get the aim of the last held frame; movement in the release frame is not added.
      aimListener.OnAimEnd(aimDirection);
      isPressed = false;
    }
  }
}
