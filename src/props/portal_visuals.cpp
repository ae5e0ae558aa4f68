/*
 * Spawns the flash unparented at the portal's position, if a template is set.
 */
#include "props/portal_visuals.h"

#include "engine/object/game_object.h"

void PortalVisuals::SpawnTeleportParticles() {
  if (teleportParticles) teleportParticles.Instantiate(nullptr, transform()->position(), 0.0f);
}
