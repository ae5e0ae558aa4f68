/*
 * Breaks the box when a collision with something whose tag is not ignored reaches the speed
 * threshold, leaving a sound and short-lived debris.
 */
#include "props/destructible_box.h"

#include "audio/audio_individual_player.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"

void DestructibleBox::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.collider) return;
  if (collisionIgnoreTags.Contains(collision.collider->gameObject()->tag())) return;
  if (collision.relativeVelocity.Length() >= destroyVelocityThreshold) DestroyBox();
}

void DestructibleBox::DestroyBox() {
  if (broken_) return;
  broken_ = true;
  engine::Destroy(gameObject());
  AudioIndividualPlayer::CreateIndividualPlayer(destroyBoxAudio.get());
  if (!destructionParticles) return;
  engine::GameObject* debris = destructionParticles.Instantiate(nullptr, transform()->position());
  if (!debris) return;
  auto* particles = debris->GetComponentInChildren<engine::ParticleSystem>();
  // Debris stays for the emission time plus the longest particle lifetime, so 1 and 0.5 give 1.5;
  // with no particle system it stays for 2.
  engine::Destroy(debris, particles ? particles->duration + particles->startLifetime.max : 2.0f);
}
