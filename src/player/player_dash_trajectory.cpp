/*
 * Turns a press, drag and release of the pointer into one dash. The press shows the aiming line,
 * holding redraws it towards the pointer, and the release casts a ray the same way, hands
 * direction and distance to the controller and hides the line. The input event switches canShoot,
 * which gates all of this while the component is enabled.
 */
#include "player/player_dash_trajectory.h"

#include "core/game_actions.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "player/player_controller.h"

using engine::Vec2;

void PlayerDashTrajectory::Awake() {
  mainCamera = engine::Camera::main();
  if (!player) player = gameObject()->GetComponent<PlayerController>();
  if (!TrajectoryStartingPoint) TrajectoryStartingPoint = transform();
  ShowLine(false);
}

void PlayerDashTrajectory::OnEnable() {
  GameActions::OnInputEnableChanged.Subscribe(this, &PlayerDashTrajectory::OnInputEnableChanged);
}

void PlayerDashTrajectory::OnDisable() {
  GameActions::OnInputEnableChanged.Unsubscribe(this, &PlayerDashTrajectory::OnInputEnableChanged);
}

bool PlayerDashTrajectory::LineShown() const { return lineRenderer && lineRenderer->enabled(); }

void PlayerDashTrajectory::ShowLine(bool show) {
  if (lineRenderer) lineRenderer->SetEnabled(show);
}

// Gives a unit vector, so the line ends exactly kLineLength from its start. A missing camera or
// starting point gives zero, which the release takes as no dash.
Vec2 PlayerDashTrajectory::Direction() const {
  if (!mainCamera || !TrajectoryStartingPoint) return {};
  Vec2 pointer = mainCamera->ScreenToWorldPoint(engine::Input::mousePosition());
  return (pointer - TrajectoryStartingPoint->position()).Normalized();
}

void PlayerDashTrajectory::Update() {
  // UI under the pointer blocks only a new aim: once the line shows, a drag may cross UI and end
  // there.
  if ((!LineShown() && engine::Input::IsPointerOverUi()) || !canShoot) return;
  if (!mainCamera) mainCamera = engine::Camera::main();
  if (engine::Input::GetMouseButtonDown(0)) {
    ShowLine(true);
  } else if (engine::Input::GetMouseButton(0)) {
    if (engine::LineRenderer* line = lineRenderer.get(); line && TrajectoryStartingPoint) {
      Vec2 start = TrajectoryStartingPoint->position();
      line->useWorldSpace = true;
      line->SetPositions({start, start + Direction() * kLineLength});
    }
  } else if (engine::Input::GetMouseButtonUp(0)) {
    Vec2 direction = Direction();
    if (player && TrajectoryStartingPoint && direction.SqrLength() > 0.0f) {
      // The ray has no length limit, so distance 0 can stand for a miss.
      engine::RaycastHit2D hit = engine::Physics2D::Raycast(TrajectoryStartingPoint->position(), direction,
                                                            engine::Physics2D::kInfinity, raycastLayer);
      player->OnDash(direction, hit ? hit.distance : 0.0f);
    }
    ShowLine(false);
  }
}
