/*
 * Previews a throw by moving a fixed set of dots along a ballistic curve. Awake makes the dots
 * under one parent, Show computes a position for each and moves them, and Hide switches the parent
 * off. PointCount sizes both the dots and the computed positions, so the two lists match as long
 * as the simulation time and delta stay as they were at creation.
 */
#include "player/throw_trajectory.h"

#include <algorithm>
#include <cmath>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/time/time.h"

using engine::Vec2;

int ThrowTrajectory::PointCount() const {
  // The negated comparison catches NaN as well as zero and negative deltas.
  if (!(trajectorySimulationDelta > 0.0f)) return 1;
  // The defaults 1.0f and 0.05f divide to about 19.9999997, which float rounds to 20; in double
  // the cast below would give 19.
  float steps = trajectorySimulationTime / trajectorySimulationDelta;  // single precision on purpose
  // Negated again so that NaN also ends at the cap; casting NaN or infinity to int is undefined.
  if (!(steps < 1000.0f)) steps = 1000.0f;  // a bad authored delta must not make a million dots
  return std::max(1, static_cast<int>(steps));
}

void ThrowTrajectory::Awake() { SpawnPoints(); }

void ThrowTrajectory::Start() { Hide(); }

void ThrowTrajectory::OnDestroy() {
  // The dots live at the scene root, so they go with their thrower.
  if (trajectoryPointsParentObject) engine::Destroy(trajectoryPointsParentObject.get());
}

void ThrowTrajectory::SpawnPoints() {
  engine::GameObject* parent = engine::GameObject::Create("TrajectoryPoints");
  trajectoryPointsParentObject = parent;
  const int n = PointCount();
  points.clear();
  for (int i = 0; i < n; ++i) {
    engine::GameObject* dot = trajectoryPointPrefab
                                  ? trajectoryPointPrefab.Instantiate(parent->transform())
                                  : engine::GameObject::Create("TrajectoryPoint", parent->transform());
    if (!dot) dot = engine::GameObject::Create("TrajectoryPoint", parent->transform());
    // With 20 dots and the default scales, dot 0 gets 0.6 and dot 19 gets 0.6 - 0.95 × 0.2 = 0.41,
    // since the fraction is i / n and stays below one.
    float scale =
        firstPointScale - (static_cast<float>(i) / static_cast<float>(n)) * (firstPointScale - lastPointScale);
    dot->transform()->SetLocalScale({scale, scale});
    points.emplace_back(dot);
  }
  Hide();
}

void ThrowTrajectory::Show(Vec2 originForce, Vec2 throwDirection, float force, float mass, float gravity) {
  if (!enabled()) return;
  if (trajectoryPointsParentObject) trajectoryPointsParentObject->SetActive(true);
  CalculateTrajectory(originForce, throwDirection * force, mass, gravity, positions_);
  DrawTrajectory(positions_);
}

void ThrowTrajectory::CalculateTrajectory(Vec2 origin, Vec2 throwVector, float mass, float gravity,
                                          std::vector<Vec2>& out) const {
  // World gravity carries its own sign, so its term is added below; the gravity argument only
  // multiplies it.
  const float g = engine::PhysicsWorld::Get().gravity().y;
  const float theta = std::atan2(throwVector.y, throwVector.x);
  // The speed an impulse of throwVector × step gives the body: how the grenade is launched.
  const float v = mass > 0.0f ? throwVector.Length() * engine::Time::fixedDeltaTime() / mass : 0.0f;
  const int n = PointCount();
  out.resize(static_cast<size_t>(n));
  float t = 0.0f;
  for (int i = 0; i < n; ++i) {
    t += trajectorySimulationDelta;
    out[static_cast<size_t>(i)] = {origin.x + std::cos(theta) * v * t,
                                   origin.y + std::sin(theta) * v * t + 0.5f * g * gravity * t * t};
  }
}

void ThrowTrajectory::DrawTrajectory(const std::vector<Vec2>& positions) {
  for (size_t i = 0; i < points.size() && i < positions.size(); ++i)
    if (points[i]) points[i]->transform()->SetPosition(positions[i]);
}

void ThrowTrajectory::Hide() {
  if (trajectoryPointsParentObject) trajectoryPointsParentObject->SetActive(false);
}

bool ThrowTrajectory::IsOverlapping(Vec2 point) const {
  // A negative value means no dot has been measured yet, so an arc without live dots overlaps
  // nothing.
  float nearest = -1.0f;
  for (const auto& dot : points) {
    if (!dot) continue;
    float d = Vec2::Distance(dot->transform()->position(), point);
    if (nearest < 0.0f || d < nearest) nearest = d;
  }
  return nearest >= 0.0f && nearest <= MAX_OVERLAPPING_DISTANCE;
}
