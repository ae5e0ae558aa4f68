#pragma once
// The layered death sounds of an enemy, chosen by how it died: a blood splash and cracking
// bones under a sound of the cause (a blade, a grinder, spikes), or the cause alone for blasts
// and lasers. At most one set plays per 0.1 s of game time.
#include <vector>

#include "enemies/delay.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "props/death_cause.h"

namespace engine {
class AudioSource;
}

class NPCDeathAudio : public engine::Component {
 public:
  std::vector<engine::ClipRef> bloodAudio;
  std::vector<engine::ClipRef> bonesAudio;
  std::vector<engine::ClipRef> katanaAudio;
  std::vector<engine::ClipRef> tntAudio;
  std::vector<engine::ClipRef> laserAudio;
  std::vector<engine::ClipRef> spikesAudio;
  std::vector<engine::ClipRef> grinderAudio;
  std::vector<engine::ClipRef> kunaiAudio;
  std::vector<engine::ClipRef> crushAudio;
  engine::Ref<engine::AudioSource> audioSource;  // its own source when unset
  Delay audioDelay{0.1f};

  void Awake() override;
  void OnDeath(DeathCause cause);

  // The lists a cause plays, in order (tests and tools read it).
  std::vector<const std::vector<engine::ClipRef>*> ListsFor(DeathCause cause) const;

 private:
  void PlayRandom(const std::vector<engine::ClipRef>& clips);
};
