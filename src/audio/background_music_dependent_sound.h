#pragma once
// A sound source whose clip follows the music: it takes the clip paired with the piece the
// background music player has on.
#include <memory>

#include "audio/background_depended_sound.h"
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class BackgroundMusicDependentSound : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> source;
  bool playOnAwake = false;
  std::shared_ptr<const BackgroundDependedSound> dependentSounds;

  // At creation when authored; for one built in code, before its first frame.
  void Awake() override;
  void Start() override;
  void Play();

 private:
  void Apply();
  bool applied_ = false;
};
