#pragma once
// Keeps the game's view clear of the banner: while one shows at the bottom of the screen, the
// camera on this object widens its view downward by the banner's height, so everything that was
// in view stays in view above the banner (the top edge does not move).
#include "engine/object/component.h"

class BannerSpace : public engine::Component {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  float baseSize_ = 0.0f;
  float baseY_ = 0.0f;
  float appliedPixels_ = -1.0f;
};
