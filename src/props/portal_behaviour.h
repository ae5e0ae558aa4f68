#pragma once
// PortalBehaviour: one end of a portal pair. A traveller with a TeleportationReceiver entering the
// trigger area is told to reappear at the partner; both ends then rest for teleportationDelay,
// so the arrival, which lands inside the partner's area, is not sent straight back.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioSource;
}
class PortalVisuals;

class PortalBehaviour : public engine::Component {
 public:
  // Authored.
  float teleportationDelay = 0.1f;
  engine::Ref<PortalBehaviour> otherPortal;  // the exit; pairs and one-way chains are level data
  engine::Ref<engine::AudioSource> portalSound;

  bool CanTeleport() const;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void SpawnFlash();

  engine::Ref<PortalVisuals> portalVisuals_;
  float teleportation_ = 0.0f;  // game time of the last jump through or into this portal
};
