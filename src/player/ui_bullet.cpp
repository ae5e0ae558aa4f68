/*
 * Sets an icon's two pictures and, on first use, fades the alpha of the bullet picture alone.
 */
#include "player/ui_bullet.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace {

void Show(engine::Image* image, const std::string& sprite) {
  if (!image) return;
  image->sprite = sprite;
  image->SetEnabled(!sprite.empty());
}

}  // namespace

void UI_Bullet::SetSprites(const std::string& shadow, const std::string& bullet) {
  Show(shadowImage.get(), shadow);
  Show(bulletImage.get(), bullet);
}

void UI_Bullet::UseBullet() {
  if (isUsed_) return;
  // Set before the image is checked, so an icon without a picture still counts as used.
  isUsed_ = true;
  engine::Image* image = bulletImage.get();
  if (!image) return;
  engine::Tweens::To(image->color.a, 0.0f, FADE_SECONDS, [image](float a) { image->color.a = a; })
      .SetEase(engine::Ease::Linear)
      .SetLink(image);
}
