#pragma once
// Gives the sound source on its object a clip drawn uniformly from `clips` (a different hit or
// crunch each time an object is made).
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

class SetRandomAudioClip : public engine::Component {
 public:
  std::vector<engine::ClipRef> clips;

  // At creation when the clips are already there (authored); else before the first frame, where
  // a source that plays on awake is started with its new clip.
  void Awake() override;
  void Start() override;

 private:
  bool Apply();
  bool applied_ = false;
};
