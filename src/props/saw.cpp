/*
 * Turns the blade every frame and sends both kinds of contact into one kill path, which looks up
 * the victim, destroys it with the cause chosen by the contact and restarts the sound. Touching
 * something that yields no victim changes nothing, so the sound stays silent too.
 */
#include "props/saw.h"

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/time/time.h"
#include "props/destructible.h"

void Saw::Update() {
  if (!rotationTransform) return;
  engine::Transform* blade = rotationTransform.get();
  // Scaled by frame time: at 360 degrees per second, a 0.02 s frame turns the blade 7.2 degrees.
  blade->SetLocalRotation(blade->localRotation() + rotationSpeed * engine::Time::deltaTime());
}

void Saw::OnCollisionEnter2D(const engine::Collision2D& collision) { Kill(collision.collider, DeathCause::SAW); }

void Saw::OnTriggerEnter2D(engine::Collider2D* other) { Kill(other, DeathCause::SPIKES); }

void Saw::Kill(const engine::Collider2D* touched, DeathCause cause) {
  Destructible* victim = Destructible::FindVictim(touched);
  if (!victim) return;
  victim->CallDestruction(cause);
  PlaySawSound();
}

void Saw::PlaySawSound() {
  if (!sawAudio) return;
  sawAudio->SetTime(0.0f);
  sawAudio->Play();
  // Each kill pushes the stop back, so a run of kills grinds on without a gap.
  CancelInvoke("StopSawSound");
  Invoke("StopSawSound", kSoundTail, [this] { StopSawSound(); });
}

void Saw::StopSawSound() {
  if (sawAudio) sawAudio->Stop();
}
