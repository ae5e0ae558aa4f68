#pragma once
// A magnet: an area force field that pulls bodies toward its centre or pushes them away, shown
// by streaming particles (inward while pulling, outward while pushing). Switches turn it on and
// off or swap its direction.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class ParticleSystem;
class PointEffector2D;
}  // namespace engine
class CirclePathCreator;

class MagnetBehaviour : public engine::Component {
 public:
  engine::Ref<engine::PointEffector2D> PointEffector;
  float force = 100.0f;
  bool isPulling = true;
  bool toggleOnAwake = true;
  engine::Ref<engine::ParticleSystem> PullingParticlePrefab;
  engine::Ref<engine::ParticleSystem> PushingParticlePrefab;

  bool IsOn() const;
  engine::ParticleSystem* CurrentParticleSystem() const { return current_.get(); }

  void Start() override;
  void ToggleMagnet();
  void SwapForce();

 private:
  void SetForce();
  void SizeCurrentVisual();
  void SetEmission(bool on);
  engine::Ref<engine::ParticleSystem> current_;
  engine::Ref<CirclePathCreator> circlePathCreator_;
};
