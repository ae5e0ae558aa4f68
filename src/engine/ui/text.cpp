/*
 * Wraps a string into lines, fits them to the element's rectangle and draws them. Block measuring,
 * best fit and drawing meet in Break, which works in pixels: callers multiply canvas units by the
 * pixels-per-unit factor going in and divide block sizes by it coming out. Break keeps one result,
 * so a call with other arguments overwrites the lines behind an earlier returned reference.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The determinant is the area scale, so its root is the length scale: scaling by 2 on both axes
// gives determinant 4 and returns 2.
float Text::PixelsPerUnit() const {
  float ppu = std::sqrt(std::fabs(rectTransform()->localToScreen().Determinant()));
  return ppu > 1e-4f ? ppu : 1.0f;  // before the first layout pass: measure as if one unit = one pixel
}

// A style input added here must join both this comparison and the assignments at the end, or stale
// lines come back after it changes.
const Text::Broken& Text::Break(float pixelSize, float wrapPixels) const {
  if (brokenText_ == text && brokenSize_ == pixelSize && brokenWrap_ == wrapPixels && brokenBold_ == bold &&
      brokenSpacing_ == lineSpacing)
    return broken_;
  TextStyle style;
  style.size = pixelSize;
  style.bold = bold;
  style.lineSpacing = lineSpacing;
  broken_.lines.clear();
  size_t start = 0;
  // With <= rather than <, empty text still gives one empty line, and a trailing newline gives an
  // empty last line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string para = text.substr(start, end - start);
    std::erase(para, '\r');
    start = end + 1;
    if (wrapPixels <= 0) {
      broken_.lines.push_back(para);
      continue;
    }
    // Greedy at spaces; a word wider than the line stays whole.
    std::string cur;
    size_t i = 0;
    while (i < para.size()) {
      while (i < para.size() && para[i] == ' ') ++i;
      size_t j = para.find(' ', i);
      if (j == std::string::npos) j = para.size();
      if (j == i) break;
      std::string word = para.substr(i, j - i);
      std::string candidate = cur.empty() ? word : cur + " " + word;
      // The test on cur lets the first word in unmeasured, so an overlong word never pushes an
      // empty line before it.
      if (!cur.empty() && Painter::MeasureText(candidate, style).x > wrapPixels) {
        broken_.lines.push_back(cur);
        cur = word;
      } else {
        cur = std::move(candidate);
      }
      i = j;
    }
    broken_.lines.push_back(cur);
  }
  std::string joined;
  for (size_t i = 0; i < broken_.lines.size(); ++i) joined += (i ? "\n" : "") + broken_.lines[i];
  broken_.block = Painter::MeasureText(joined, style);
  brokenText_ = text;
  brokenSize_ = pixelSize;
  brokenWrap_ = wrapPixels;
  brokenBold_ = bold;
  brokenSpacing_ = lineSpacing;
  return broken_;
}

Vec2 Text::MeasureBlock(float size) const {
  // Measured at the pixel size it will be drawn at, so layout and drawing break lines alike.
  float ppu = PixelsPerUnit();
  // At least 1 pixel, because Break reads 0 as no wrapping and a zero-width rectangle must still
  // wrap.
  float wrap =
      horizontalOverflow == HorizontalWrapMode::Wrap ? std::fmax(rectTransform()->rect().width * ppu, 1.0f) : 0;
  return Break(size * ppu, wrap).block / ppu;
}

size_t Text::VisibleCount(float pixelSize, float wrapPixels, float heightPixels) const {
  const Broken& b = Break(pixelSize, wrapPixels);
  if (verticalOverflow == VerticalWrapMode::Overflow || b.block.y <= heightPixels + 0.5f) return b.lines.size();
  // Whole lines only: keep as many as fit.
  TextStyle style;
  style.size = pixelSize;
  style.bold = bold;
  style.lineSpacing = lineSpacing;
  float one = Painter::MeasureText("Ag", style).y;
  // Height added by each further line. With one = 40, skip = 48 and 100 pixels available, 40 and
  // 88 fit but 136 does not, so two lines stay.
  float skip = Painter::MeasureText("Ag\nAg", style).y - one;
  size_t count = 0;
  while (count < b.lines.size() && one + skip * static_cast<float>(count) <= heightPixels + 0.5f) ++count;
  return count;
}

std::string Text::JoinedVisible(float pixelSize, float wrapPixels, float heightPixels) const {
  size_t count = VisibleCount(pixelSize, wrapPixels, heightPixels);
  const Broken& b = Break(pixelSize, wrapPixels);
  std::string joined;
  for (size_t i = 0; i < count; ++i) joined += (i ? "\n" : "") + b.lines[i];
  return joined;
}

std::vector<std::string> Text::VisibleLines() const {
  float ppu = PixelsPerUnit();
  const Rect& r = rectTransform()->rect();
  // Must come before Break: best fit breaks the text at its trial sizes and replaces the kept
  // lines.
  float size = EffectiveFontSize() * ppu;
  float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? std::fmax(r.width * ppu, 1.0f) : 0;
  size_t count = VisibleCount(size, wrap, r.height * ppu);
  const Broken& b = Break(size, wrap);
  return {b.lines.begin(), b.lines.begin() + static_cast<std::ptrdiff_t>(count)};
}

float Text::EffectiveFontSize() const {
  if (!bestFit) return fontSize;
  const Rect& r = rectTransform()->rect();
  float lo = std::fmin(minFontSize, fontSize);
  // Steps down by 1 and returns lo unchecked: 36 with a minimum of 34 tries 36 and 35, then
  // settles for 34 even if that overflows. A minimum above fontSize skips the loop and gives
  // fontSize.
  for (float size = fontSize; size > lo; size -= 1.0f) {
    Vec2 block = MeasureBlock(size);
    if (block.x <= r.width + 0.5f && block.y <= r.height + 0.5f) return size;
  }
  return lo;
}

// Uses fontSize even under bestFit. A wrapped height depends on the rectangle's current width, so
// the width has to be settled first.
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
  float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? std::fmax(r.width * ppu, 1.0f) : 0;
  // Lines are broken here, not by the painter, so truncation can drop whole lines.
  std::string shown = JoinedVisible(style.size, wrap, r.height * ppu);
  if (shown.empty()) return;
  float fx = AnchorFractionX(alignment);
  style.align = fx == 0.0f ? TextAlign::Left : (fx == 1.0f ? TextAlign::Right : TextAlign::Center);
  // The block's top edge: upper alignment at the rectangle's top, lower so its bottom is at the
  // rectangle's bottom. Local space has y up; the painter draws text from the anchor downwards.
  float blockHeight = Painter::MeasureText(shown, style).y / ppu;
  float fy = AnchorFractionFromTop(alignment);
  // For a rectangle from y 0 to 100 and a block 40 high, fy 0 gives 100, 0.5 gives 70 and 1 gives
  // 40, which puts the block's bottom at 0.
  float top = r.y + r.height - (r.height - blockHeight) * fy;
  Vec2 anchor{r.x + r.width * fx, top};
  style.baseline = TextBaseline::Top;

  Color base = TintedColor();
  // Shadow, outline, then the text itself, so later draws cover earlier ones. Multiplying by the
  // base alpha fades both effects along with the label.
  if (useShadow) {
    style.color = shadowColor.WithAlpha(shadowColor.a * base.a);
    painter.DrawText(shown, anchor + shadowOffset, style);
  }
  if (useOutline && outlineWidth > 0) {
    style.color = outlineColor.WithAlpha(outlineColor.a * base.a);
    for (int i = 0; i < 8; ++i) {
      Vec2 d = Vec2::Right().Rotated(45.0f * static_cast<float>(i)) * outlineWidth;
      painter.DrawText(shown, anchor + d, style);
    }
  }
  style.color = base;
  painter.DrawText(shown, anchor, style);
}

}  // namespace engine
