#pragma once
// A crate that breaks when something strikes it hard enough, leaving debris and a crack.
#include "enemies/tags_list.h"
#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioSource;
}

class DestructibleBox : public engine::Component {
 public:
  engine::TemplateRef destructionParticles;
  float destroyVelocityThreshold = 10.0f;
  TagsList collisionIgnoreTags;
  engine::Ref<engine::AudioSource> destroyBoxAudio;  // a child; it outlives the crate

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void DestroyBox();

 private:
  bool broken_ = false;  // two hits in one step break it once
};
