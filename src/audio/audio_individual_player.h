#pragma once
// Plays a sound so that it outlives the object that made it (a drone's hit as the drone is
// removed, a one-time sound): the sound moves to its own persistent object, which removes itself
// once the clip has played.
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class AudioIndividualPlayer : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> itsAudioSource;

  // Makes "IndividualAudioSource_<clip name>", moves the source's sound onto it (the source
  // leaves its old owner) and plays it; the object goes once the clip's length has passed.
  // Null for no source.
  static AudioIndividualPlayer* CreateIndividualPlayer(engine::AudioSource* source);
};
