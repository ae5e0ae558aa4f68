#pragma once
// One icon of the ammunition strip: the unit's picture over its shadow. Using it fades the
// picture out and leaves the shadow in the row.
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Image;
}

class UI_Bullet : public engine::Component {
 public:
  static constexpr float FADE_SECONDS = 0.3f;

  engine::Ref<engine::Image> shadowImage;
  engine::Ref<engine::Image> bulletImage;

  bool IsUsed() const { return isUsed_; }

  // Vector pictures have no native size: the icon's template sizes them. An empty name hides
  // that image instead of drawing a bare rectangle.
  void SetSprites(const std::string& shadow, const std::string& bullet);
  // Once only.
  void UseBullet();

 private:
  bool isUsed_ = false;
};
