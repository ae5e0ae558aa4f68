/*
 * Holds the body at balloonVelocity by writing it at start and again in each physics step, so a
 * value changed through the setters takes effect at the next step. A collision above the speed
 * threshold ends the drone.
 */
#include "props/drone_behaviour.h"

#include "audio/audio_individual_player.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

void DroneBehaviour::Awake() { body_.Reset(gameObject()->GetComponent<engine::Rigidbody2D>()); }

void DroneBehaviour::Start() {
  if (engine::Rigidbody2D* body = body_.get()) {
    // Gravity would otherwise add downward speed between two writes of the velocity.
    body->SetGravityScale(0.0f);
    body->SetVelocity(balloonVelocity);
  }
}

void DroneBehaviour::FixedUpdate() {
  if (engine::Rigidbody2D* body = body_.get()) body->SetVelocity(balloonVelocity);
}

void DroneBehaviour::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.collider && collision.collider->isTrigger()) return;
  if (collision.relativeVelocity.Length() > droneDestroyVelocityThreshold) DestroyBalloon();
}

void DroneBehaviour::DestroyBalloon() {
  // More contacts can arrive while destruction is pending; they must not spawn the effects again.
  if (gameObject()->IsBeingDestroyed()) return;
  if (destroyObjectParticles) {
    destroyObjectParticles.Instantiate(nullptr, transform()->position(), 0.0f);
    AudioIndividualPlayer::CreateIndividualPlayer(droneHitSound.get());
  }
  engine::Destroy(gameObject());
}
