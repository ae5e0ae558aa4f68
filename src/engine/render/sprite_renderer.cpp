#include "engine/render/sprite_renderer.h"

#include "engine/object/transform.h"

namespace engine {

void SpriteRenderer::Render(RenderContext& ctx) {
  if (!sprite_ || color.a <= 0.0f) return;
  ctx.UseLocalSpace(*transform());
  if (flipX || flipY) ctx.painter.Concat({flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0});
  if (drawMode == SpriteDrawMode::Sliced)
    sprite_->DrawSliced(ctx.painter, color, size);
  else
    sprite_->Draw(ctx.painter, color);
}

}  // namespace engine
