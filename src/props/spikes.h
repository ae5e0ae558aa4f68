#pragma once
// Spikes: a strip of spikes. Whatever has a Destructible and enters the strip's trigger area dies
// with SPIKES. A ragdoll limb that falls in is pinned on a short distance joint to the body the
// strip is fixed to, at most four limbs per ragdoll, and the spikes it lands on turn bloody.
// Bodies with a SpikesEffector in the overlap area hear about it every physics step.
#include <array>
#include <memory>
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"
#include "props/joints_attacher.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class Collider2D;
class DistanceJoint2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class Ragdoll2D;

class Spikes : public engine::Component {
 public:
  static constexpr int kMaxPinsPerRagdoll = 4;
  static constexpr int kOverlapBufferSize = 5;
  static constexpr float kBloodLifetime = 4.0f;

  // Authored.
  std::vector<engine::Ref<engine::SpriteRenderer>> spawnedSpikes;  // first child: hidden blood
  engine::Ref<engine::Rigidbody2D> connectBody;
  engine::TemplateRef bloodParticlesPrefab;
  engine::Ref<engine::BoxCollider2D> overlapingCollider;
  engine::LayerMask overlapingLayer;
  engine::Ref<engine::AudioSource> spikeAudio;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // Joints pinning that ragdoll to this strip (0 when none).
  int PinnedLimbs(const Ragdoll2D* ragdoll) const;

 private:
  struct Pins {
    engine::Ref<Ragdoll2D> ragdoll;  // the key's liveness: a dead ragdoll's slot can be reused
    std::vector<engine::Ref<engine::DistanceJoint2D>> joints;
  };

  Pins& PinsFor(Ragdoll2D* ragdoll);
  void BleedOn(const engine::Collider2D* limb);
  void PlaySpikeSound();

  std::unique_ptr<JointsAttacher> jointAttacher_;
  std::vector<Pins> attachedOpponents_;
  std::array<engine::Collider2D*, kOverlapBufferSize> overlapColliders_{};
};
