/*
 * A death sound is built in layers: ListsFor maps the cause to one or more clip lists, and OnDeath
 * plays a random clip from each on the same source, so they overlap. An empty list only silences
 * its own layer.
 */
#include "enemies/npc_death_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"

void NPCDeathAudio::Awake() {
  if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
}

std::vector<const std::vector<engine::ClipRef>*> NPCDeathAudio::ListsFor(DeathCause cause) const {
  switch (cause) {
    case DeathCause::EXPLOSION:
      return {&tntAudio};
    case DeathCause::LASER:
      return {&laserAudio};
    case DeathCause::SAW:
      return {&bloodAudio, &bonesAudio, &grinderAudio};
    case DeathCause::SPIKES:
      return {&bloodAudio, &bonesAudio, &spikesAudio};
    case DeathCause::TAZER:
      return {&bloodAudio, &bonesAudio, &laserAudio};
    case DeathCause::KATANA:
      return {&bloodAudio, &bonesAudio, &katanaAudio};
    case DeathCause::KUNAI:
      return {&bloodAudio, &bonesAudio, &kunaiAudio};
    case DeathCause::DEFAULT:
    case DeathCause::COLLISION:
      break;
  }
  // Default and collision deaths land here, as would a cause without a case above.
  return {&bloodAudio, &bonesAudio, &crushAudio};
}

void NPCDeathAudio::OnDeath(DeathCause cause) {
  // Asked once for the whole set; asking per clip would let the first layer block those that
  // follow it.
  if (!audioDelay.CanBeUse(engine::Time::time())) return;
  for (const auto* list : ListsFor(cause)) PlayRandom(*list);
}

void NPCDeathAudio::PlayRandom(const std::vector<engine::ClipRef>& clips) {
  if (clips.empty() || !audioSource) return;
  const engine::ClipRef& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  if (clip) audioSource->PlayOneShot(clip);
}
