/*
 * Keeps the beam's length in step with a ray cast. UpdateBeamSize measures from the emitter and
 * gives changes to SetBeamSize, which stretches the sprites and the box and moves the end effect;
 * contacts reported to the component go through TryKill. The beam sprite's height doubles as the
 * stored length. EnableLaser and DisableLaser switch the component, box and particles together, so
 * IsOn can read the component's own enabled state.
 */
#include "props/laser_behaviour.h"

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "props/destructible.h"
#include "props/laser_particles.h"
#include "props/laser_switch.h"

float LaserBehaviour::BeamDistance() const { return beamSpriteRenderer ? beamSpriteRenderer->size.y : 0.0f; }

void LaserBehaviour::Start() {
  // With a LaserSwitch on the same object the timing belongs to it, so no delayed start is queued
  // that could cut across its phases.
  if (gameObject()->GetComponent<LaserSwitch>()) {
    UpdateBeamSize();
    return;
  }
  DisableLaser();
  Invoke("EnableLaser", startDelay, [this] { EnableLaser(); });
}

void LaserBehaviour::FixedUpdate() { UpdateBeamSize(); }

void LaserBehaviour::EnableLaser() {
  SetEnabled(true);
  if (beamCollider) beamCollider->SetEnabled(true);
  // DisableLaser left the length at 0, so measure now instead of showing no beam until the next
  // physics step.
  UpdateBeamSize();
  if (particles) particles->EnablePartciles();
}

void LaserBehaviour::DisableLaser() {
  SetEnabled(false);
  if (beamCollider) beamCollider->SetEnabled(false);
  SetBeamSize(0.0f);
  if (particles) particles->DisableParticles();
}

void LaserBehaviour::UpdateBeamSize() {
  engine::Transform* emitter = beamTransform ? beamTransform.get() : transform();
  // The beam starts inside the emitter and its own box: those must not stop it.
  const bool startInColliders = engine::Physics2D::queriesStartInColliders();
  // This setting is shared by all queries, so the old value is saved above and put back right
  // after the cast.
  engine::Physics2D::SetQueriesStartInColliders(false);
  engine::ContactFilter2D filter;
  filter.layerMask = beamLayerMask;
  // Trigger areas (other hazards' reach, sensors) are invisible: light passes through them.
  filter.triggers = engine::QueryTriggers::Ignore;
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(emitter->position(), -emitter->up(), filter, maxBeamSize);
  engine::Physics2D::SetQueriesStartInColliders(startInColliders);

  if (!hit) {
    // An unchanged length is not written again. Without a beam sprite BeamDistance is 0, so the
    // size is then set on each call.
    if (BeamDistance() != maxBeamSize) SetBeamSize(maxBeamSize);
  } else if (hit.distance != BeamDistance()) {
    SetBeamSize(hit.distance);
  }
}

void LaserBehaviour::SetBeamSize(float distance) {
  if (beamSpriteRenderer) beamSpriteRenderer->size.y = distance;
  if (shineSpriteRenderer) shineSpriteRenderer->size.y = distance;
  if (laserEndParticles) laserEndParticles->SetLocalPosition({0.0f, -distance});
  // A box can't be flat: an unlit laser keeps its last box, which is off anyway.
  if (beamCollider && distance > 0.0f) {
    engine::BoxCollider2D* box = beamCollider.get();
    box->SetSize({box->size().x, distance});
    // The box is centred halfway down the beam: length 4 gives an offset of -2, covering 0 to -4.
    box->SetOffset({box->offset().x, -distance * 0.5f});
  }
}

void LaserBehaviour::OnTriggerEnter2D(engine::Collider2D* other) { TryKill(other); }

void LaserBehaviour::OnCollisionEnter2D(const engine::Collision2D& collision) { TryKill(collision.collider); }

void LaserBehaviour::TryKill(const engine::Collider2D* touched) {
  if (!touched || dontTryToDestroyMask.Contains(touched->gameObject()->layer())) return;
  Destructible* victim = Destructible::FindVictim(touched);
  if (!victim) return;
  victim->CallDestruction(DeathCause::LASER);
  if (deathAudio) deathAudio->Play();
}
