#pragma once
// PortalVisuals: the flash a portal shows when something jumps through it or into it. The flash
// template must end itself (its particles remove their object when done).
#include "engine/assets/template_ref.h"
#include "engine/object/component.h"

class PortalVisuals : public engine::Component {
 public:
  engine::TemplateRef teleportParticles;
  // Authoring aids only: the capsule outline drawn while a level is laid out.
  bool drawGizmos = true;
  float gizmosCapsuleHeight = 2.0f;
  float gizmosRadius = 0.3f;

  void SpawnTeleportParticles();
};
