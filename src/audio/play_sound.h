#pragma once
// Plays its source once through an individual player, so the sound survives this object.
// The source moves away as it plays, so a PlaySound sounds once.
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class PlaySound : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  bool playOnEnable = false;

  void OnEnable() override;
  void Play();
};
