#include "ads/banner_space.h"

#include <cmath>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/platform/ad_network.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

void BannerSpace::Start() {
  if (auto* camera = gameObject()->GetComponent<engine::Camera>()) baseSize_ = camera->orthographicSize;
  baseY_ = transform()->position().y;
}

void BannerSpace::LateUpdate() {
  auto* camera = gameObject()->GetComponent<engine::Camera>();
  if (!camera || baseSize_ <= 0.0f) return;
  const float screenHeight = engine::Engine::Current().GetSystem<engine::UiSystem>().screenSize().y;
  const float banner = engine::AdNetwork().BannerHeightPixels();
  if (std::fabs(banner - appliedPixels_) < 0.5f || screenHeight <= banner) return;
  appliedPixels_ = banner;
  // The old view fills the screen above the banner: size grows by the banner's share, and the
  // centre moves down by the same amount so the top edge stays.
  const float size = baseSize_ * screenHeight / (screenHeight - banner);
  camera->orthographicSize = size;
  engine::Vec2 p = transform()->position();
  transform()->SetPosition({p.x, baseY_ - (size - baseSize_)});
}
