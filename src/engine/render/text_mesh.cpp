/*
 * Draws a string at its object's world position, converting font size and wrap width from world
 * units to pixels with the object's vertical scale.
 */
#include "engine/render/text_mesh.h"

#include <cmath>

#include "engine/object/transform.h"

namespace engine {

void TextMesh::Render(RenderContext& ctx) {
  if (text.empty() || color.a <= 0.0f) return;
  float scale = std::fabs(transform()->lossyScale().y);
  TextStyle style;
  style.size = characterSize * scale * ctx.pixelsPerUnit;
  // Written as a negation so that a NaN size is skipped too.
  if (!(style.size >= 1.0f)) return;
  style.color = color;
  style.bold = bold;
  style.align = alignment;
  style.baseline = anchor;
  style.wrapWidth = wrapWidth * scale * ctx.pixelsPerUnit;
  ctx.painter.SetTransform({});
  ctx.painter.DrawText(text, ctx.worldToPixel.Apply(transform()->position()), style);
}

}  // namespace engine
