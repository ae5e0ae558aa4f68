/*
 * Draws two pictures in code and registers them by name, so that interface images can ask for them
 * like other vector sprites.
 */
#include "enemies/skull_sprites.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/ui/vector_sprites.h"

namespace {

// The smaller ratio keeps the proportions: a 2 by 2 sprite in a 100 by 50 box is scaled by 25, not
// 50. A missing or empty sprite draws nothing, which also avoids dividing by zero.
void DrawSkull(engine::Painter& painter, const engine::Rect& box, const engine::Paint& paint) {
  std::shared_ptr<const engine::Sprite> skull = engine::Sprite::Find("Skull");
  if (!skull || skull->size.x <= 0 || skull->size.y <= 0) return;
  float scale = std::min(box.width / skull->size.x, box.height / skull->size.y);
  painter.Save();
  painter.SetTransform(painter.transform() * engine::Mat23::TRS(box.Center(), 0.0f, {scale, scale}));
  skull->Draw(painter, paint.ColorAt(0.5f));
  painter.Restore();
}

// A blade cut from the top right to the bottom left, tapered at both ends.
void DrawCut(engine::Painter& painter, const engine::Rect& b, const engine::Paint& paint) {
  // Maps fractions of the box to points, so the cut stretches with it.
  auto at = [&b](float u, float v) { return engine::Vec2{b.x + b.width * u, b.y + b.height * v}; };
  const std::vector<engine::Vec2> shadow = {at(0.04f, 0.1f), at(0.52f, 0.43f), at(0.97f, 0.93f), at(0.48f, 0.6f)};
  const std::vector<engine::Vec2> blade = {at(0.06f, 0.14f), at(0.5f, 0.46f), at(0.94f, 0.9f), at(0.5f, 0.56f)};
  // The shadow has a fixed colour and goes first, under the blade.
  painter.FillPolygon(shadow, engine::Paint::Solid(engine::Color{0.1f, 0.02f, 0.04f, 0.9f}));
  painter.FillPolygon(blade, paint);
}

}  // namespace

void RegisterSkullSprites() {
  engine::VectorSprites::Register("EnemySkull", DrawSkull);
  engine::VectorSprites::Register("EnemySkullCut", DrawCut);
}
