/*
 * Swaps the backdrop sprite for the one named in the world's visuals and scales it to fill the
 * camera's view. SetBackground starts an asynchronous load and fits the present sprite meanwhile;
 * the load's callback puts the new sprite in and fits again, since its size may differ. The handle
 * is a member so that a newer request or the component's end can release it.
 */
#include "core/level_background_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "levels/worlds_visuals.h"

float LevelBackgroundManager::CoverScale(float spriteWidth, float spriteHeight, float halfHeight, float aspect) {
  if (spriteWidth <= 0.0f || spriteHeight <= 0.0f) return 1.0f;
  // The larger ratio wins, so both sides are covered and the excess is cut off: a 10 by 10 sprite
  // with half-height 5 and aspect 2 gives max(2, 1) = 2.
  return std::max(2.0f * halfHeight * aspect / spriteWidth, 2.0f * halfHeight / spriteHeight);
}

void LevelBackgroundManager::SetBackground(int worldId) {
  if (!backgroundRenderer) backgroundRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  const WorldsVisuals& list = worldsVisuals ? *worldsVisuals : WorldsVisuals::Load();
  const std::string background = list.GetVisuals(worldId).WorldBackground;

  // Releases the previous world's load even when the new world names no backdrop.
  backgroundLoad_.Release();
  if (!background.empty()) {
    backgroundLoad_ = engine::LoadAssetAsync(
        "Sprites/" + background, engine::AssetKind::Json,
        [this, background](const engine::AssetHandle& handle) {
          if (!handle.Succeeded()) {
            engine::Log::Warning("The backdrop '{}' could not be loaded", background);
            return;
          }
          if (engine::SpriteRenderer* renderer = backgroundRenderer.get()) renderer->SetSprite(background);
          Fit();
        },
        this);
  }
  // The backdrop shows its authored sprite until the world's one arrives.
  Fit();
}

void LevelBackgroundManager::Fit() {
  engine::SpriteRenderer* renderer = backgroundRenderer.get();
  engine::Camera* camera = engine::Camera::main();
  if (!renderer || !renderer->sprite() || !camera) return;
  // Sprites are measured at 100 pixels per unit, so their size in units is pixels / ppu.
  const engine::Vec2 size = renderer->sprite()->pixelSize() * (1.0f / engine::Sprite::kPixelsPerUnit);
  const float scale = CoverScale(size.x, size.y, camera->orthographicSize, camera->aspect());
  renderer->transform()->SetLocalScale({scale, scale});
}

void LevelBackgroundManager::OnDestroy() {
  if (backgroundLoad_.IsValid()) backgroundLoad_.Release();
}
