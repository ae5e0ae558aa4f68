/*
 * Sends a traveller from this trigger to the partner's position and facing, then stamps both ends
 * with the same time, which CanTeleport reads on the next entry.
 */
#include "props/portal_behaviour.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/time/time.h"
#include "props/portal_visuals.h"
#include "props/teleportation_receiver.h"

void PortalBehaviour::Awake() { portalVisuals_.Reset(gameObject()->GetComponent<PortalVisuals>()); }

bool PortalBehaviour::CanTeleport() const {
  // With a delay of 0.1, a jump at 5.00 makes an entry at 5.05 fail and one at 5.20 pass.
  return teleportationDelay <= std::fabs(teleportation_ - engine::Time::time());
}

void PortalBehaviour::OnTriggerEnter2D(engine::Collider2D* other) {
  PortalBehaviour* exit = otherPortal.get();
  if (!other || !exit || !CanTeleport()) return;
  // Searching the parents lets a collider on a child object count for its traveller.
  auto* receiver = other->gameObject()->GetComponentInParent<TeleportationReceiver>();
  if (!receiver) return;
  receiver->Teleport(exit->transform()->position(), exit->transform()->right());
  SpawnFlash();
  // A portal that is its own exit flashes once.
  if (exit != this) exit->SpawnFlash();
  if (engine::AudioSource* sound = portalSound.get()) sound->Play();
  const float now = engine::Time::time();
  teleportation_ = now;
  exit->teleportation_ = now;
}

void PortalBehaviour::SpawnFlash() {
  if (PortalVisuals* visuals = portalVisuals_.get()) visuals->SpawnTeleportParticles();
}
