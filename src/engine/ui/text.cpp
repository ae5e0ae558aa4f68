#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Text::PixelsPerUnit() const {
  float ppu = std::sqrt(std::fabs(rectTransform()->localToScreen().Determinant()));
  return ppu > 1e-4f ? ppu : 1.0f;  // before the first layout pass: measure as if one unit = one pixel
}

Vec2 Text::MeasureBlock(float size) const {
  // Measured at the pixel size it will be drawn at, so layout and drawing break lines alike.
  float ppu = PixelsPerUnit();
  TextStyle style;
  style.size = size * ppu;
  style.bold = bold;
  style.lineSpacing = lineSpacing;
  if (horizontalOverflow == HorizontalWrapMode::Wrap) style.wrapWidth = std::fmax(rectTransform()->rect().width * ppu, 1.0f);
  return Painter::MeasureText(text, style) / ppu;
}

float Text::EffectiveFontSize() const {
  if (!bestFit) return fontSize;
  const Rect& r = rectTransform()->rect();
  float lo = std::fmin(minFontSize, fontSize);
  for (float size = fontSize; size > lo; size -= 1.0f) {
    Vec2 block = MeasureBlock(size);
    if (block.x <= r.width + 0.5f && block.y <= r.height + 0.5f) return size;
  }
  return lo;
}

bool Text::PreferredSize(int axis, float* out) const {
  if (axis == 0) {
    // The widest paragraph without wrapping.
    float ppu = PixelsPerUnit();
    TextStyle style;
    style.size = fontSize * ppu;
    style.bold = bold;
    style.lineSpacing = lineSpacing;
    *out = Painter::MeasureText(text, style).x / ppu;
  } else {
    *out = MeasureBlock(fontSize).y;
  }
  return true;
}

void Text::Draw(Painter& painter, float ppu) {
  if (text.empty()) return;
  const Rect& r = rectTransform()->rect();
  TextStyle style;
  float size = EffectiveFontSize();
  style.size = size * ppu;
  style.bold = bold;
  style.lineSpacing = lineSpacing;
  if (horizontalOverflow == HorizontalWrapMode::Wrap) style.wrapWidth = std::fmax(r.width * ppu, 1.0f);
  float fx = AnchorFractionX(alignment);
  style.align = fx == 0.0f ? TextAlign::Left : (fx == 1.0f ? TextAlign::Right : TextAlign::Center);
  // The block's top edge: upper alignment at the rectangle's top, lower so its bottom is at the
  // rectangle's bottom. Local space has y up; the painter draws text from the anchor downwards.
  float blockHeight = Painter::MeasureText(text, style).y / ppu;
  float fy = AnchorFractionFromTop(alignment);
  float top = r.y + r.height - (r.height - blockHeight) * fy;
  Vec2 anchor{r.x + r.width * fx, top};
  style.baseline = TextBaseline::Top;

  Color base = TintedColor();
  if (useShadow) {
    style.color = shadowColor.WithAlpha(shadowColor.a * base.a);
    painter.DrawText(text, anchor + shadowOffset, style);
  }
  if (useOutline && outlineWidth > 0) {
    style.color = outlineColor.WithAlpha(outlineColor.a * base.a);
    for (int i = 0; i < 8; ++i) {
      Vec2 d = Vec2::Right().Rotated(45.0f * static_cast<float>(i)) * outlineWidth;
      painter.DrawText(text, anchor + d, style);
    }
  }
  style.color = base;
  painter.DrawText(text, anchor, style);
}

}  // namespace engine
