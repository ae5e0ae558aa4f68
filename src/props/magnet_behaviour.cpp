#include "props/magnet_behaviour.h"

#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/point_effector2d.h"
#include "engine/render/particle_system.h"
#include "props/circle_path_creator.h"

namespace {

// The visual and the first effect inside it: the two that stream the field.
std::vector<engine::ParticleSystem*> VisualPair(engine::ParticleSystem* visual) {
  std::vector<engine::ParticleSystem*> all;
  if (!visual) return all;
  visual->gameObject()->GetComponentsInChildren(all, true);
  if (all.size() > 2) all.resize(2);
  return all;
}

}  // namespace

bool MagnetBehaviour::IsOn() const { return PointEffector && PointEffector->gameObject()->activeSelf(); }

void MagnetBehaviour::Start() {
  circlePathCreator_ = gameObject()->GetComponent<CirclePathCreator>();
  SetForce();
  current_ = isPulling ? PullingParticlePrefab : PushingParticlePrefab;
  // Both visuals start quiet; only the present direction's streams while the field is on.
  for (auto* visual : {PullingParticlePrefab.get(), PushingParticlePrefab.get()})
    for (auto* p : VisualPair(visual)) p->emissionEnabled = false;
  SizeCurrentVisual();
  if (toggleOnAwake) {
    SetEmission(true);
  } else {
    if (PointEffector) PointEffector->gameObject()->SetActive(false);
    SetEmission(false);
  }
}

void MagnetBehaviour::SetForce() {
  if (PointEffector) PointEffector->forceMagnitude = isPulling ? -force : force;
}

void MagnetBehaviour::ToggleMagnet() {
  if (!PointEffector) return;
  engine::GameObject* field = PointEffector->gameObject();
  field->SetActive(!field->activeSelf());
  SetEmission(field->activeSelf());
}

void MagnetBehaviour::SwapForce() {
  if (!IsOn()) return;  // a switched-off magnet keeps its direction
  isPulling = !isPulling;
  SetForce();
  SetEmission(false);
  current_ = isPulling ? PullingParticlePrefab : PushingParticlePrefab;
  SizeCurrentVisual();
  SetEmission(true);
}

void MagnetBehaviour::SizeCurrentVisual() {
  if (!circlePathCreator_) return;
  const CirclePathCreator& area = *circlePathCreator_;
  for (auto* p : VisualPair(current_.get())) {
    p->startLifetime = {area.radius, area.radius};
    p->shapeArc = area.arcAngle;
    p->shapeRadius = isPulling ? area.radius : 0.0f;
    // Our emitters centre their arc on the up axis: face it to the middle of the field's slice.
    p->shapeRotation = area.startAngle - 90.0f;
  }
}

void MagnetBehaviour::SetEmission(bool on) {
  for (auto* p : VisualPair(current_.get())) {
    p->emissionEnabled = on;
    if (on && !p->isPlaying()) p->Play(false);
  }
}
