// Text: lines laid out from cached glyphs (advances and kerning), wrapped at spaces, and blitted
// as coverage masks in the text colour.
#include <algorithm>
#include <cmath>

#include "engine/render/font_cache.h"
#include "engine/render/painter.h"
#include "engine/render/rasterizer.h"
#include "engine/render/saturating_cast.h"

namespace engine {

namespace {

// One laid-out line. The width is measured once during layout, then reused for the block size and
// for centre and right alignment, so drawing must move its pen by the same advances and kerning.
struct Line {
  std::vector<uint32_t> codepoints;
  int width = 0;
};

// Pen movement for one codepoint: kerning against the previous one plus its own advance. A
// codepoint without a glyph still contributes kerning, matching the pen in DrawText.
int Advance(FontCache& fc, int size, bool bold, uint32_t prev, uint32_t cp) {
  const Glyph* g = fc.GetGlyph(size, bold, cp);
  return (g ? g->advance : 0) + fc.Kerning(size, bold, prev, cp);
}

// Sums advances over the half-open range from..to. Kerning starts afresh with prev = 0, so a line
// measures the same wherever it was cut from the paragraph.
int Width(FontCache& fc, int size, bool bold, const std::vector<uint32_t>& cps, size_t from, size_t to) {
  int w = 0;
  uint32_t prev = 0;
  for (size_t i = from; i < to; ++i) {
    w += Advance(fc, size, bold, prev, cps[i]);
    prev = cps[i];
  }
  return w;
}

// Each '\n' ends a paragraph and the final flush ends the last, so the result has at least one
// line; "a\n" gives two, the second empty.
std::vector<Line> Layout(std::string_view text, const TextStyle& style, int size) {
  FontCache& fc = FontCache::Instance();
  std::vector<Line> lines;
  std::vector<uint32_t> para;
  auto flush = [&]() {
    if (!(style.wrapWidth > 0.0f)) {  // also NaN
      lines.push_back({para, Width(fc, size, style.bold, para, 0, para.size())});
      para.clear();
      return;
    }
    // Greedy wrap at spaces; a single word wider than the width stays whole on its line.
    int limit = std::min(SaturatingInt(style.wrapWidth), 1000000);
    std::vector<uint32_t> cur;
    size_t i = 0;
    while (i < para.size()) {
      while (i < para.size() && para[i] == ' ') ++i;
      size_t j = i;
      while (j < para.size() && para[j] != ' ') ++j;
      if (j == i) break;
      // The whole candidate line is measured again, because kerning around the joining space makes
      // word widths not simply additive. Runs of spaces collapse to one here.
      std::vector<uint32_t> candidate = cur;
      if (!candidate.empty()) candidate.push_back(' ');
      candidate.insert(candidate.end(), para.begin() + static_cast<long>(i), para.begin() + static_cast<long>(j));
      int w = Width(fc, size, style.bold, candidate, 0, candidate.size());
      // With a limit of 100, a 60-pixel line whose candidate reaches 130 is emitted at 60 and the
      // new word starts the next line.
      if (w > limit && !cur.empty()) {
        lines.push_back({cur, Width(fc, size, style.bold, cur, 0, cur.size())});
        cur.assign(para.begin() + static_cast<long>(i), para.begin() + static_cast<long>(j));
      } else {
        cur = std::move(candidate);
      }
      i = j;
    }
    // Pushed even when empty, so a blank paragraph keeps its height.
    lines.push_back({cur, Width(fc, size, style.bold, cur, 0, cur.size())});
    para.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    // DecodeUtf8 moves i forward itself; the loop has no other increment.
    uint32_t cp = DecodeUtf8(text.data(), text.size(), i);
    if (cp == '\r') continue;
    if (cp == '\n') {
      flush();
      continue;
    }
    if (cp == '\t') cp = ' ';
    para.push_back(cp);
  }
  flush();
  return lines;
}

Vec2 BlockSize(const std::vector<Line>& lines, const FontMetrics& m, float spacing) {
  int w = 0;
  for (const Line& l : lines) w = std::max(w, l.width);
  float skip = static_cast<float>(m.lineSkip) * spacing;
  // Spacing applies only between lines: three lines with lineSkip 20, spacing 1.5 and height 18
  // give 30 * 2 + 18 = 78.
  float h = lines.empty() ? 0.0f : skip * static_cast<float>(lines.size() - 1) + static_cast<float>(m.height);
  return {static_cast<float>(w), h};
}

}  // namespace

Vec2 Painter::MeasureText(std::string_view text, const TextStyle& style) {
  FontCache& fc = FontCache::Instance();
  int size = FontCache::PixelSize(style.size);
  const FontMetrics* m = fc.Metrics(size, style.bold);
  if (!m || text.empty()) return {};
  return BlockSize(Layout(text, style, size), *m, style.lineSpacing);
}

Vec2 Painter::DrawText(std::string_view text, Vec2 anchor, const TextStyle& style) {
  FontCache& fc = FontCache::Instance();
  int size = FontCache::PixelSize(style.size);
  const FontMetrics* m = fc.Metrics(size, style.bold);
  if (!m || text.empty()) return {};
  std::vector<Line> lines = Layout(text, style, size);
  Vec2 block = BlockSize(lines, *m, style.lineSpacing);
  float alpha = Clamp01(style.color.a) * state_.opacity;
  // Invisible text still reports its size, so callers can lay out around it.
  if (alpha <= 0.0f) return block;
  // Only the anchor is transformed; glyphs stay upright and unscaled.
  Vec2 at = state_.transform.Apply(anchor);
  // Far off-screen (or broken) anchors draw nothing rather than overflow the pixel arithmetic.
  if (!(std::fabs(at.x) < 1.0e7f) || !(std::fabs(at.y) < 1.0e7f)) return block;
  float top = at.y;
  if (style.baseline == TextBaseline::Middle) top -= block.y * 0.5f;
  if (style.baseline == TextBaseline::Bottom) top -= block.y;

  Rect clip = clipRect();
  // The clip is rounded outwards to whole pixels, then limited to the framebuffer. The row and
  // column bounds below rely on this to keep the pixel pointers in range.
  int cx0 = std::max(0, FloorToInt(clip.x));
  int cy0 = std::max(0, FloorToInt(clip.y));
  int cx1 = std::min(target_.width, CeilToInt(clip.x + clip.width));
  int cy1 = std::min(target_.height, CeilToInt(clip.y + clip.height));
  // Made opaque because alpha is applied through scale instead; keeping it here would count it
  // twice.
  uint32_t src = PremultipliedPixel(style.color.WithAlpha(1.0f));
  // Alpha 1 gives 256, which leaves coverage unchanged after the shift; 0.5 gives 128, turning 255
  // into 127.
  uint32_t scale = static_cast<uint32_t>(alpha * 256.0f + 0.5f);  // coverage * scale >> 8

  float skip = static_cast<float>(m->lineSkip) * style.lineSpacing;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float x = at.x;
    if (style.align == TextAlign::Center) x -= static_cast<float>(line.width) * 0.5f;
    if (style.align == TextAlign::Right) x -= static_cast<float>(line.width);
    // Rounded once per line; whole-pixel advances then keep glyph spacing equal to the measured
    // width.
    int pen = RoundToInt(x);
    int lineTop = RoundToInt(top + skip * static_cast<float>(li));
    if (lineTop >= cy1 || lineTop + m->height <= cy0) continue;
    uint32_t prev = 0;
    for (uint32_t cp : line.codepoints) {
      const Glyph* g = fc.GetGlyph(size, style.bold, cp);
      pen += fc.Kerning(size, style.bold, prev, cp);
      prev = cp;
      if (!g) continue;
      int gx = pen + g->offsetX;
      // Starts at the first visible row: lineTop -5 with cy0 0 begins at y = 5.
      for (int y = std::max(0, cy0 - lineTop); y < g->height && lineTop + y < cy1; ++y) {
        const uint8_t* cov = g->coverage.data() + static_cast<size_t>(y) * g->width;
        uint32_t* out = target_.pixels.data() + static_cast<size_t>(lineTop + y) * target_.width;
        // Columns are trimmed likewise: gx -3 with cx0 0 skips the glyph's first three.
        int xs = std::max(0, cx0 - gx), xe = std::min(g->width, cx1 - gx);
        if (xe > xs) BlendCoverageRow(out + (gx + xs), cov + xs, xe - xs, src, scale);
      }
      pen += g->advance;
    }
  }
  return block;
}

}  // namespace engine
