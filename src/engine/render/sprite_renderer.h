#pragma once
// Draws a vector Sprite at its object's transform. Sliced drawing stretches the sprite to
// `size` (world units before the transform's scale) keeping its border corners at their
// authored size: lasers, trampolines and moles grow without distorting their ends.
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
 public:
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  // drawn size when Sliced
  bool flipX = false;
  bool flipY = false;

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  // By name (built-in or resources/Sprites); an unknown name leaves no sprite (error logged).
  void SetSprite(const std::string& name) { sprite_ = Sprite::Find(name); }

  // The size drawn before the transform: `size` when Sliced, else the sprite's own size.
  Vec2 drawnSize() const;
  // World-space bounding box of the drawing (empty at the position without a sprite).
  Rect bounds() const;

  void Render(RenderContext& context) override;

 private:
  std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine
