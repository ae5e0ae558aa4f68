/*
 * Turns pointer presses, moves and releases into aim calls for the registered listeners. Update
 * passes them the current direction, and isPressed ties each end to an earlier begin. While input
 * is off no aim call is made.
 */
#include "player/direction_input.h"

#include "core/game_actions.h"
#include "engine/object/game_object.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "player/refused_release.h"

using engine::Vec2;

Vec2 DirectionInput::AimPosition() const {
  const engine::Transform* origin = aimOrigin ? aimOrigin.get() : transform();
  return origin->position();
}

Vec2 DirectionInput::Direction() const {
  engine::Camera* camera = mainCamera.get();
  if (!camera) return {};
  Vec2 pointer = camera->ScreenToWorldPoint(engine::Input::mousePosition());
  // With the origin at (1, 1) and the pointer at (4, 5), the offset (3, 4) becomes (0.6, 0.8).
  return (pointer - AimPosition()).Normalized();
}

void DirectionInput::Awake() {
  mainCamera = engine::Camera::main();
  aimListener = AimListenerCompact::FromObject(gameObject());
  GameActions::OnInputEnableChanged.Subscribe(this, &DirectionInput::OnInputEnableChanged);
}

void DirectionInput::OnDestroy() {
  GameActions::OnInputEnableChanged.Unsubscribe(this, &DirectionInput::OnInputEnableChanged);
}

void DirectionInput::OnInputEnableChanged(bool enabled) {
  // The aim in progress stays: with the finger still down it resumes when input comes back.
  inputEnabled = enabled;
}

void DirectionInput::Update() {
  if (!inputEnabled) {
    if (engine::Input::GetMouseButtonUp(0) && !engine::Input::IsPointerOverUi())
      RefusedRelease::OnReleaseWhileInputOff(gameObject());
    return;
  }
  if (!mainCamera) mainCamera = engine::Camera::main();
  // Runs before the press check, so the frame of a press normally sends only the begin, and the
  // frame of a release sends an update and then the end.
  if (isPressed) aimListener.OnAimUpdate(Direction());
  if (engine::Input::GetMouseButtonDown(0) && !engine::Input::IsPointerOverUi()) {
    aimListener.OnAimBegin(Direction());
    GameActions::OnInput.Raise();
    isPressed = true;
  } else if (engine::Input::GetMouseButtonUp(0) && isPressed) {
    // The UI is not checked here: an aim begun off the UI must still end when released over it.
    aimListener.OnAimEnd(Direction());
    isPressed = false;
  }
}
