#pragma once
// A second way to drive the dash: its own pointer handling and a long dotted aiming line from
// the character to the edge of the screen while the finger is down.
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

class PlayerController;

class PlayerDashTrajectory : public engine::Component {
 public:
  static constexpr float kLineLength = 50.0f;

  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<PlayerController> player;  // the controller on this object when unset
  engine::Ref<engine::Transform> TrajectoryStartingPoint;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::LayerMask raycastLayer;
  bool canShoot = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  engine::Vec2 Direction() const;
  bool LineShown() const;

 private:
  void OnInputEnableChanged(bool enabled) { canShoot = enabled; }
  void ShowLine(bool show);
};
