#pragma once
// PhysicalObjectAudio: a prop's impact sound, played once per hit by a solid body on one of the
// chosen layers.
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"

namespace engine {
class AudioSource;
}

class PhysicalObjectAudio : public engine::Component {
 public:
  engine::LayerMask AudioCollisionMask;
  engine::Ref<engine::AudioSource> source;
  engine::ClipRef clip;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
