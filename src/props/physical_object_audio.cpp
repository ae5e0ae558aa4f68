/*
 * Plays the clip from the collision callback; without a source the hit stays silent.
 */
#include "props/physical_object_audio.h"

#include "engine/audio/audio_source.h"
#include "props/contact_layer.h"

void PhysicalObjectAudio::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (source && ContactOnLayer(collision, AudioCollisionMask)) source->PlayOneShot(clip);
}
