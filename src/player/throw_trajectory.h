#pragma once
// The dotted arc of a grenade throw: dots placed analytically along the flight the real throw
// will take (same impulse, mass and gravity scale), shrinking from the first to the last.
//
// The dots are made once, when the component is created, and only moved afterwards.
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "player/i_throw_indicator.h"

class ThrowTrajectory : public engine::Component, public IThrowIndicator {
 public:
  static constexpr float MAX_OVERLAPPING_DISTANCE = 1.75f;

  float trajectorySimulationTime = 1.0f;
  float trajectorySimulationDelta = 0.05f;
  float firstPointScale = 0.6f;
  float lastPointScale = 0.4f;
  engine::TemplateRef trajectoryPointPrefab;

  // Made at creation; the arc shows and hides with the parent.
  engine::Ref<engine::GameObject> trajectoryPointsParentObject;
  std::vector<engine::Ref<engine::GameObject>> points;

  // Dots in the arc: the whole part of time / delta, at least one.
  int PointCount() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show(engine::Vec2 originForce, engine::Vec2 throwDirection, float force, float mass, float gravity) override;
  void Hide() override;
  bool IsOverlapping(engine::Vec2 point) const override;

  // Where each dot of a throw lies: the first one delta after the throw, the last at n × delta.
  void CalculateTrajectory(engine::Vec2 origin, engine::Vec2 throwVector, float mass, float gravity,
                           std::vector<engine::Vec2>& out) const;

 private:
  void SpawnPoints();
  void DrawTrajectory(const std::vector<engine::Vec2>& positions);
  std::vector<engine::Vec2> positions_;  // reused between shows
};
